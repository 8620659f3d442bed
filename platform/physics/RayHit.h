#pragma once
// What a ray cast hit.
#include <glm/vec3.hpp>

#include "platform/engine/SceneObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/physics/Collider.h"

namespace Vessik::Engine::Physics {

struct RayHit {
  ObjectRef<Collider> collider;
  glm::vec3 point{0.0f};    // world
  glm::vec3 normal{0.0f};   // world, unit, facing the ray
  float distance = 0;       // along the ray from its origin

  RigidBody* rigidbody() const { return collider ? collider->Body() : nullptr; }
  Transform& transform() const { return collider->transform(); }
  SceneObject& Owner() const { return collider->Owner(); }
};

}  // namespace Vessik::Engine::Physics
