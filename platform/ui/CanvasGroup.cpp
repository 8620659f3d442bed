#include "platform/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"

namespace Vessik::Engine::Widgets {

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  for (const Transform* at = &object.transform(); at; at = at->parent()) {
    for (auto* group : at->gameObject().GetComponents<CanvasGroup>()) {
      if (group->enabled() && !group->interactable) return false;
    }
  }
  return true;
}

}  // namespace Vessik::Engine::Widgets
