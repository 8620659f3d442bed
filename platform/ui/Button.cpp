/*
 * Tracks whether the pointer is over or holding a button and turns a primary click into its event.
 * The pointer handlers keep the two flags; OnClick makes its own checks and does not look at the
 * pressed flag.
 */
#include "platform/ui/Button.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/CanvasGroup.h"

namespace Vessik::Engine::Widgets {

bool Button::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(Owner()); }

// Otherwise a button disabled in the middle of a press could still report itself pressed once it
// is enabled again.
void Button::OnDisabled() { pressed = hovered = false; }

void Button::OnPointerDown(PointerEvent& eventData) {
  if (eventData.button == 0 && IsInteractable()) pressed = true;
}

void Button::OnPointerUp(PointerEvent& eventData) {
  // Not tied to IsInteractable, so a button switched off while held still lets go.
  if (eventData.button == 0) pressed = false;
}

void Button::OnPointerEnter(PointerEvent&) { hovered = true; }

void Button::OnPointerExit(PointerEvent&) { hovered = false; }

void Button::OnClick(PointerEvent& eventData) {
  if (eventData.button != 0 || !IsEnabledAndActive() || !IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace Vessik::Engine::Widgets
