#pragma once
// A box collider around `center` of the object's own space.
#include "platform/physics/Collider.h"

namespace Vessik::Engine::Physics {

class BoxCollider : public Collider {
 public:
  Shape GetShape() const override { return {.kind = Kind::Box, .center = center, .size = size}; }

  glm::vec3 center{0.0f};  // own space, before scale
  glm::vec3 size{1.0f};    // full size, before scale
};

}  // namespace Vessik::Engine::Physics
