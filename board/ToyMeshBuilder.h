#pragma once
// Makes a toy model's mesh and the points of its convex collider. Both fit
// the model's size around the origin. The collider is built from a coarse
// version of the same surface (few points keep contacts cheap); a concave
// shape (torus, star, heart) collides as its hull.
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "board/ToyModel.h"
#include "platform/render/Mesh.h"

namespace Vessik::Toys {

struct ToyGeometry {
  std::shared_ptr<const Engine::Render::Mesh> mesh;
  std::vector<glm::vec3> hull;  // distinct points
};

ToyGeometry BuildToyGeometry(const ToyModel& model);

// The surface alone at a level of detail: 1 is coarse, 3 is the shown mesh.
Engine::Render::Mesh BuildToySurface(const ToyModel& model, int detail);

}  // namespace Vessik::Toys
