#pragma once
// A pressable element: a click of the primary button (or a touch) raises
// onClick while the button is interactable, that is while its own flag is on
// and no canvas group above it switches interaction off. It also keeps its
// pressed and hovered state for the renderer.
#include "platform/engine/Component.h"
#include "platform/input/PointerEvents.h"
#include "platform/ui/SceneEvent.h"

namespace Vessik::Engine::Widgets {

using ClickEvent = SceneEvent<>;

class Button : public Component,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerEnterHandler,
               public PointerExitHandler,
               public ClickHandler {
 public:
  void OnDisabled() override;
  void OnPointerDown(PointerEvent& eventData) override;
  void OnPointerUp(PointerEvent& eventData) override;
  void OnPointerEnter(PointerEvent& eventData) override;
  void OnPointerExit(PointerEvent& eventData) override;
  void OnClick(PointerEvent& eventData) override;

  bool IsInteractable() const;
  bool IsPressed() const { return pressed; }
  bool IsHovered() const { return hovered; }

  bool interactable = true;
  ClickEvent onClick;

 private:
  bool pressed = false;
  bool hovered = false;
};

}  // namespace Vessik::Engine::Widgets
