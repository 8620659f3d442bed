/*
 * Replaces world gravity with a push along the volume's own down axis for bodies whose "ToyPart"
 * colliders stay inside. The trigger callbacks do the work, and the list of bodies already pushed
 * links them to OnLateFrame, which empties it.
 */
#include "board/ShredderGravityController.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"

namespace Vessik::Toys {

namespace {
bool IsPiece(const Engine::Physics::Collider& collider) { return collider.Owner().HasTag("ToyPart"); }
}  // namespace

// After every frame's updates: the next frame forces each body once again.
void ShredderGravityController::OnLateFrame() { _forcedAppliedRigidbodies.clear(); }

void ShredderGravityController::OnTriggerStaying(Engine::Physics::Collider& other) {
  if (!IsPiece(other)) return;
  Engine::Physics::RigidBody* body = other.Body();
  if (!body) return;
  // A body with three colliders inside brings three calls: the first records and pushes it, the
  // other two stop here.
  bool handled = std::ranges::any_of(_forcedAppliedRigidbodies, [body](const auto& seen) { return seen.Get() == body; });
  if (handled) return;
  _forcedAppliedRigidbodies.emplace_back(body);
  body->SetUsesGravity(false);
  body->AddForce(-transform().Up() * gravityForce);
}

void ShredderGravityController::OnTriggerExited(Engine::Physics::Collider& other) {
  if (!IsPiece(other)) return;
  if (auto* body = other.Body()) body->SetUsesGravity(true);
}

}  // namespace Vessik::Toys
