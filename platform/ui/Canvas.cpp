#include "platform/ui/Canvas.h"

#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Canvases.h"
#include "platform/ui/RectTransform.h"

namespace Vessik::Engine::Widgets {

void Canvas::Awake() {
  if (!rectTransform()) Log::Error("Canvas {} needs a rectangle transform; its object was made with a plain one", name());
}

void Canvas::OnEnable() {
  Game::Current().Module<Canvases>().Add(*this);
  FitToScreen();
}

void Canvas::OnDisable() { Game::Current().Module<Canvases>().Remove(*this); }

void Canvas::Update() { FitToScreen(); }

void Canvas::SetSortingOrder(int value) {
  order = value;
  Game::Current().Module<Canvases>().Raise(*this);
}

float Canvas::scaleFactor() const {
  auto* scaler = gameObject().GetComponent<CanvasScaler>();
  if (scaler && scaler->enabled()) return scaler->ScaleFactor({Screen::width(), Screen::height()});
  return fixedScaleFactor;
}

bool Canvas::isRootCanvas() const {
  for (Transform* at = transform().parent(); at; at = at->parent()) {
    if (at->gameObject().GetComponent<Canvas>()) return false;
  }
  return true;
}

RectTransform* Canvas::rectTransform() const { return RectTransform::Of(*this); }

void Canvas::FitToScreen() {
  RectTransform* rect = rectTransform();
  if (!rect || !isRootCanvas()) return;
  glm::vec2 screen(Screen::width(), Screen::height());
  float factor = scaleFactor();
  if (factor <= 0) factor = 1;
  rect->SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
  rect->SetPivot(glm::vec2(0.5f));
  rect->SetSizeDelta(screen / factor);
  rect->SetLocalScale({factor, factor, 1});
  rect->SetPosition({screen / 2.0f, 0});
}

}  // namespace Vessik::Engine::Widgets
