#pragma once
// Fits a popup's title plate to its text: the text's preferred size within
// the limits, plus the padding, along the axes it controls; the text's own
// rectangle follows when asked. It fits again whenever the text, the
// plate's size or the axes change. Limits whose minimum lies above the
// maximum are reported once when it is enabled; the maximum then wins.
#include <limits>
#include <string>

#include <glm/vec2.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Vessik::UI {

class PopupTitleAutoResizer : public Engine::Component {
 public:
  enum class Mode { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

  void OnEnabled() override;
  void OnFrame() override;

  void Refresh();

  float MinX() const;
  float MinY() const;
  float MaxX() const;
  float MaxY() const;

  Engine::ObjectRef<Engine::Widgets::Text> text;
  bool resizeTextObject = true;
  glm::vec2 padding{0, 0};
  glm::vec2 maxSize{1000, std::numeric_limits<float>::infinity()};
  glm::vec2 minSize{0, 0};
  Mode controlAxes = Mode::Both;

 private:
  bool Controls(Mode axis) const;
  float Limit(Mode axis, float authored, int index) const;
  void WarnOfCrossedLimits() const;

  bool _forceRefresh = false;
  bool _isTextNull = true;
  Mode _lastControlAxes = Mode::None;
  glm::vec2 _lastSize{0, 0};
  std::string _lastText;
  Engine::ObjectRef<Engine::Widgets::RectTransform> _selfRectTransform;
  Engine::ObjectRef<Engine::Widgets::RectTransform> _textRectTransform;
};

}  // namespace Vessik::UI
