#pragma once
// A sphere collider; its radius follows the largest axis of the world scale.
#include "platform/physics/Collider.h"

namespace Vessik::Engine::Physics {

class SphereCollider : public Collider {
 public:
  Shape GetShape() const override { return {.kind = Kind::Sphere, .center = center, .radius = radius}; }

  glm::vec3 center{0.0f};  // own space, before scale
  float radius = 0.5f;     // before scale
};

}  // namespace Vessik::Engine::Physics
