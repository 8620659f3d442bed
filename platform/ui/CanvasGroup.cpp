/*
 * Climbs from an object to the top of its hierarchy; a single enabled group that is not
 * interactable settles the answer, and a nearer interactable group does not override it.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/engine/SceneObject.h"

namespace Vessik::Engine::Widgets {

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
  for (const Transform* at = &object.transform(); at; at = at->Parent()) {
    for (auto* group : at->Owner().GetAll<CanvasGroup>()) {
      if (group->IsEnabled() && !group->interactable) return false;
    }
  }
  return true;
}

}  // namespace Vessik::Engine::Widgets
