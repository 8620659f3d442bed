#pragma once
// What a collision handler hears: the other collider of a new contact and
// where the two touch, seen from the receiving side.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/SceneObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace Vessik::Engine::Physics {

struct ContactPoint {
  glm::vec3 point{0.0f};   // world
  glm::vec3 normal{0.0f};  // world, unit, from the other collider towards this one
  float separation = 0;    // negative while the shapes overlap
  float impulse = 0;       // the solver's push along the normal in the step that began it (N·s)
};

struct Collision {
  ObjectRef<Collider> collider;    // the other collider
  ObjectRef<RigidBody> rigidbody;  // the other collider's body; empty when it is static
  std::vector<ContactPoint> contacts;
  glm::vec3 relativeVelocity{0.0f};  // the other body's velocity minus this one's, before the step

  SceneObject& Owner() const { return collider->Owner(); }
};

}  // namespace Vessik::Engine::Physics
