#pragma once
// The chute's trigger volume: a merged toy's piece inside falls along the
// volume's down axis instead of under the world's gravity. Each body gets
// the force once a frame, however many of its pieces stay inside; a piece
// leaving gives its body the world's gravity back.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/physics/ContactListeners.h"
#include "platform/physics/RigidBody.h"

namespace Vessik::Toys {

class ShredderGravityController : public Engine::Component, public Engine::Physics::TriggerListener {
 public:
  void OnLateFrame() override;
  void OnTriggerStaying(Engine::Physics::Collider& other) override;
  void OnTriggerExited(Engine::Physics::Collider& other) override;

  float gravityForce = 9.8f;  // newtons along the volume's down axis

 private:
  std::vector<Engine::ObjectRef<Engine::Physics::RigidBody>> _forcedAppliedRigidbodies;  // this frame
};

}  // namespace Vessik::Toys
