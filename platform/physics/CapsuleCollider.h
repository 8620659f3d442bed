#pragma once
// A capsule collider along one axis of the object's own space.
#include "platform/physics/Collider.h"

namespace Vessik::Engine::Physics {

class CapsuleCollider : public Collider {
 public:
  Shape GetShape() const override {
    return {.kind = Kind::Capsule, .center = center, .radius = radius, .height = height, .direction = direction};
  }

  glm::vec3 center{0.0f};  // own space, before scale
  float radius = 0.5f;     // before scale
  float height = 2.0f;     // end to end, caps included, before scale
  int direction = 1;       // axis: 0 x, 1 y, 2 z
};

}  // namespace Vessik::Engine::Physics
