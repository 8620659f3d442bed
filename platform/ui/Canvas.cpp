/*
 * Keeps a canvas registered while it is enabled and keeps a root canvas fitted to the screen.
 * Enabling adds it to the registry and fits it, and each frame fits it again, so a new screen size
 * or scale factor is picked up. Nested canvases register too, but fitting leaves them alone.
 */
#include "platform/ui/Canvas.h"

#include "platform/engine/Game.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Canvases.h"
#include "platform/ui/RectTransform.h"

namespace Vessik::Engine::Widgets {

void Canvas::OnWake() {
  if (!Rectangle()) Log::Error("Canvas {} needs a rectangle transform; its object was made with a plain one", Name());
}

void Canvas::OnEnabled() {
  Game::Current().Module<Canvases>().Add(*this);
  FitToScreen();
}

void Canvas::OnDisabled() { Game::Current().Module<Canvases>().Remove(*this); }

void Canvas::OnFrame() { FitToScreen(); }

void Canvas::SetSortingOrder(int value) {
  order = value;
  Game::Current().Module<Canvases>().Raise(*this);
}

float Canvas::ScaleFactor() const {
  auto* scaler = Owner().Get<CanvasScaler>();
  if (scaler && scaler->IsEnabled()) return scaler->ScaleFactor({Screen::Width(), Screen::Height()});
  return fixedScaleFactor;
}

bool Canvas::IsRoot() const {
  // Starts at the parent so the canvas does not find itself. A disabled canvas above still counts,
  // so this one stays nested.
  for (Transform* at = transform().Parent(); at; at = at->Parent()) {
    if (at->Owner().Get<Canvas>()) return false;
  }
  return true;
}

RectTransform* Canvas::Rectangle() const { return RectTransform::Of(*this); }

void Canvas::FitToScreen() {
  RectTransform* rect = Rectangle();
  if (!rect || !IsRoot()) return;
  glm::vec2 screen(Screen::Width(), Screen::Height());
  float factor = ScaleFactor();
  // The screen size is divided by the factor below, so zero or less is replaced by 1.
  if (factor <= 0) factor = 1;
  rect->SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
  rect->SetPivot(glm::vec2(0.5f));
  // On a 1920 by 1080 screen with factor 2 the rectangle is 960 by 540 units, and the scale of 2
  // brings it back to full screen pixels.
  rect->SetSizeDelta(screen / factor);
  rect->SetLocalScale({factor, factor, 1});
  rect->SetPosition({screen / 2.0f, 0});
}

}  // namespace Vessik::Engine::Widgets
