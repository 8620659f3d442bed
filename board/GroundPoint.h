#pragma once
// Where the main camera's ray through a viewport point meets the ground of
// the board (the plane y = 0); none when it misses or there is no camera.
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/Camera.h"

namespace Vessik::Toys {

inline std::optional<glm::vec3> GroundPoint(const Engine::Camera& camera, glm::vec2 viewport) {
  Engine::Ray ray = camera.RayThroughViewport(viewport);
  auto distance = Engine::Plane(glm::vec3(0, 1, 0), glm::vec3(0.0f)).Intersect(ray);
  if (!distance) return std::nullopt;
  return ray.At(*distance);
}

}  // namespace Vessik::Toys
