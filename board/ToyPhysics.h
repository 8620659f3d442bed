#pragma once
// The physical settings of every toy. The sleep thresholds are Bullet's own
// defaults: a settling heap of 120 toys then sleeps a few seconds after the
// spawn, while at 0.1 it kept creeping awake for over 20 s at the full cost
// of a frame (bench/board_frame runs both).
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
