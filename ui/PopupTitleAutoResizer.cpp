/*
 * Checks each frame whether the text, the plate's size or the axes differ from what the last fit
 * stored, and measures the text again only then or after a forced refresh. Enabling looks up both
 * rectangles and forces the first fit. Both limits pass through one helper, which swaps in the
 * plate's own size on an axis that is not controlled.
 */
#include "ui/PopupTitleAutoResizer.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

namespace Vessik::UI {

using Engine::Widgets::RectTransform;

namespace {
// The maximum is applied last, so it wins over a larger minimum: Fit(50, 80, 60) rises to 80, then
// drops to 60.
float Fit(float preferred, float min, float max) { return std::min(std::max(preferred, min), max); }
}  // namespace

void PopupTitleAutoResizer::OnEnabled() {
  Refresh();
  WarnOfCrossedLimits();
}

void PopupTitleAutoResizer::Refresh() {
  _forceRefresh = true;
  // OnFrame stops on this flag, so a text assigned later is fitted only after another Refresh.
  _isTextNull = !text;
  if (text) _textRectTransform = RectTransform::Of(*text);
  _selfRectTransform = RectTransform::Of(*this);
}

bool PopupTitleAutoResizer::Controls(Mode axis) const {
  return (static_cast<int>(controlAxes) & static_cast<int>(axis)) != 0;
}

// On an uncontrolled axis minimum and maximum coincide: a plate 300 wide with padding 20 gives 280
// for both. The index must match the axis, 0 for x and 1 for y.
float PopupTitleAutoResizer::Limit(Mode axis, float authored, int index) const {
  if (Controls(axis)) return authored;
  float current = _selfRectTransform ? _selfRectTransform->size()[index] : 0;
  return current - padding[index];
}

float PopupTitleAutoResizer::MinX() const { return Limit(Mode::Horizontal, minSize.x, 0); }
float PopupTitleAutoResizer::MaxX() const { return Limit(Mode::Horizontal, maxSize.x, 0); }
float PopupTitleAutoResizer::MinY() const { return Limit(Mode::Vertical, minSize.y, 1); }
float PopupTitleAutoResizer::MaxY() const { return Limit(Mode::Vertical, maxSize.y, 1); }

void PopupTitleAutoResizer::WarnOfCrossedLimits() const {
  if (MinX() > MaxX() || MinY() > MaxY()) {
    Engine::Log::Warning("The title plate {} has a minimum size above its maximum: its maximum is kept",
                         Owner().Name());
  }
}

void PopupTitleAutoResizer::OnFrame() {
  if (_isTextNull || !text || !_selfRectTransform) return;
  glm::vec2 size = _selfRectTransform->size();
  glm::vec2 change = size - _lastSize;
  // The squared length is compared, so a move below 0.00001 units counts as none.
  bool unchanged = text->text == _lastText && glm::dot(change, change) < 1e-10f && !_forceRefresh &&
                   controlAxes == _lastControlAxes;
  if (unchanged) return;

  glm::vec2 preferred = text->PreferredSize(MaxX());
  float width = Fit(preferred.x, MinX(), MaxX());
  float height = Fit(preferred.y, MinY(), MaxY());
  if (Controls(Mode::Horizontal)) {
    _selfRectTransform->SetSizeAlong(RectTransform::Axis::Horizontal, width + padding.x);
    if (resizeTextObject && _textRectTransform) {
      _textRectTransform->SetSizeAlong(RectTransform::Axis::Horizontal, width + padding.x);
    }
  }
  if (Controls(Mode::Vertical)) {
    _selfRectTransform->SetSizeAlong(RectTransform::Axis::Vertical, height + padding.y);
    if (resizeTextObject && _textRectTransform) {
      _textRectTransform->SetSizeAlong(RectTransform::Axis::Vertical, height + padding.y);
    }
  }
  _lastText = text->text;
  // Read back after the fit, so the resize made here does not count as a change next frame.
  _lastSize = _selfRectTransform->size();
  _forceRefresh = false;
  _lastControlAxes = controlAxes;
}

}  // namespace Vessik::UI
