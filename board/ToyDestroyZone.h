#pragma once
// A trigger volume under the shredder: a merged toy's piece falling into it is destroyed at once.
#include "platform/engine/Component.h"
#include "platform/physics/ContactListeners.h"

namespace Vessik::Toys {

class ToyDestroyZone : public Engine::Component, public Engine::Physics::TriggerListener {
 public:
  void OnTriggerEntered(Engine::Physics::Collider& other) override;
};

}  // namespace Vessik::Toys
