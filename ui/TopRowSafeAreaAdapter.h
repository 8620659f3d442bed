#pragma once
// Moves the menu's top row down by the screen's unsafe height (top and
// bottom insets together), in canvas units of the enclosing canvas.
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace Vessik::UI {

class TopRowSafeAreaAdapter : public Engine::Component {
 public:
  void OnWake() override;

  void Refresh();

 private:
  Engine::ObjectRef<Engine::Widgets::RectTransform> _rect;
  Engine::ObjectRef<Engine::Widgets::CanvasScaler> _canvasScaler;
};

}  // namespace Vessik::UI
