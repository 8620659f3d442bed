/*
 * Finds the nearest canvas scaler once on waking and turns the lost screen height from pixels into
 * canvas units.
 */
#include "ui/TopRowSafeAreaAdapter.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"

namespace Vessik::UI {

namespace {
Engine::Widgets::CanvasScaler* EnclosingScaler(Engine::Transform& from) {
  for (Engine::Transform* at = &from; at; at = at->Parent()) {
    if (auto* scaler = at->Owner().Get<Engine::Widgets::CanvasScaler>()) return scaler;
  }
  return nullptr;
}
}  // namespace

void TopRowSafeAreaAdapter::OnWake() {
  _rect = Engine::Widgets::RectTransform::Of(*this);
  _canvasScaler = EnclosingScaler(transform());
  if (!_canvasScaler) Engine::Log::Warning("{} has no canvas scaler above it: its top row keeps its place", Owner().Name());
  Refresh();
}

void TopRowSafeAreaAdapter::Refresh() {
  if (!_rect || !_canvasScaler) return;
  float screenHeight = static_cast<float>(Engine::Screen::Height());
  // The bracket is zero or negative, which moves the row down: reference height 1920, screen 2400
  // and safe height 2250 give 0.8 * -150 = -120. It replaces y outright, so repeated refreshes do
  // not add up.
  float y = _canvasScaler->referenceResolution.y / screenHeight * (Engine::Screen::SafeArea().height - screenHeight);
  _rect->SetAnchoredPosition({_rect->AnchoredPosition().x, y});
}

}  // namespace Vessik::UI
