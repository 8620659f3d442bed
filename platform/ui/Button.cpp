#include "platform/ui/Button.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace Vessik::Engine::Widgets {

bool Button::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(gameObject()); }

void Button::OnDisable() { pressed = hovered = false; }

void Button::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button == 0 && IsInteractable()) pressed = true;
}

void Button::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button == 0) pressed = false;
}

void Button::OnPointerEnter(PointerEventData&) { hovered = true; }

void Button::OnPointerExit(PointerEventData&) { hovered = false; }

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != 0 || !isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace Vessik::Engine::Widgets
