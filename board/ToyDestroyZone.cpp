/*
 * Destroys the owner of an entering collider when that object has the tag ToyPart; others are
 * ignored.
 */
#include "board/ToyDestroyZone.h"

#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"

namespace Vessik::Toys {

void ToyDestroyZone::OnTriggerEntered(Engine::Physics::Collider& other) {
  if (other.Owner().HasTag("ToyPart")) Engine::Destroy(other.Owner());
}

}  // namespace Vessik::Toys
