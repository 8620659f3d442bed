#pragma once
// What a ray cast hit.
#include <glm/vec3.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/physics/Collider.h"

namespace Vessik::Engine::Physics {

// Whether a query hits trigger colliders.
enum class QueryTriggerInteraction { Collide, Ignore };

struct RaycastHit {
  ObjectRef<Collider> collider;
  glm::vec3 point{0.0f};    // world
  glm::vec3 normal{0.0f};   // world, unit, facing the ray
  float distance = 0;       // along the ray from its origin

  Rigidbody* rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
  Transform& transform() const { return collider->transform(); }
  GameObject& gameObject() const { return collider->gameObject(); }
};

}  // namespace Vessik::Engine::Physics
