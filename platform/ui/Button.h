#pragma once
// A pressable element: a click of the primary button (or a touch) raises
// onClick while the button is interactable, that is while its own flag is on
// and no canvas group above it switches interaction off. It also keeps its
// pressed and hovered state for the renderer.
#include "platform/engine/Component.h"
#include "platform/input/PointerEvents.h"
#include "platform/ui/SceneEvent.h"

namespace Vessik::Engine::Widgets {

using ButtonClickedEvent = SceneEvent<>;

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler,
               public IPointerClickHandler {
 public:
  void OnDisable() override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnPointerClick(PointerEventData& eventData) override;

  bool IsInteractable() const;
  bool isPressed() const { return pressed; }
  bool isHovered() const { return hovered; }

  bool interactable = true;
  ButtonClickedEvent onClick;

 private:
  bool pressed = false;
  bool hovered = false;
};

}  // namespace Vessik::Engine::Widgets
