#pragma once
// A convex mesh collider: the convex hull of its points. A concave mesh is
// taken as its hull too.
#include <utility>
#include <vector>

#include "platform/physics/Collider.h"

namespace Vessik::Engine::Physics {

class MeshCollider : public Collider {
 public:
  Shape GetShape() const override { return {.kind = Kind::ConvexMesh, .vertices = &points, .version = version}; }

  const std::vector<glm::vec3>& Vertices() const { return points; }
  // Own space, before scale; the hull is rebuilt at the next step or query.
  void SetVertices(std::vector<glm::vec3> value) {
    points = std::move(value);
    ++version;
  }

 private:
  std::vector<glm::vec3> points;
  long version = 0;
};

}  // namespace Vessik::Engine::Physics
