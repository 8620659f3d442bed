#pragma once
// Turns the shredder's two rows of blades about their own forward axes,
// one step of degrees every physics step, the rows against each other.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"

namespace Vessik::Toys {

class ShredderBladeMover : public Engine::Component {
 public:
  void OnPhysicsStep() override;

  std::vector<Engine::ObjectRef<Engine::Transform>> leftBlades;   // authored
  std::vector<Engine::ObjectRef<Engine::Transform>> rightBlades;  // authored
  float leftBladesSpeed = -5;                                     // degrees per physics step
  float rightBladesSpeed = 5;                                     // degrees per physics step
};

}  // namespace Vessik::Toys
