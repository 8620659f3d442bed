#pragma once
// The physical settings of every toy, chosen against the cost of a settling
// board (bench/board_frame measures both sleep settings side by side).
#include "platform/physics/RigidBody.h"

namespace Vessik::Toys {

struct ToyPhysics {
  static constexpr float Mass = 1;                  // kilograms
  static constexpr float LinearSleepThreshold = 0.8f;   // world units per second
  static constexpr float AngularSleepThreshold = 1.0f;  // radians per second

  static void Configure(Engine::Physics::RigidBody& body) {
    body.SetMass(Mass);
    body.SetSleepThresholds(LinearSleepThreshold, AngularSleepThreshold);
  }
};

}  // namespace Vessik::Toys
