/*
 * Precomputes a random zigzag of offsets from a seed and reads it back by linear interpolation.
 * The constructor leaves the first and last points at zero, and At depends on there being at least
 * two segments.
 */
#include "platform/tween/ShakePath.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Random.h"

namespace Vessik::Engine::Tweens {

namespace {
glm::vec3 Turn(glm::vec3 direction, float maxDegrees, RandomSource& random) {
  // The cross product gives an axis perpendicular to the direction. It vanishes when the two are
  // parallel and could not be normalized, hence the fallbacks to z and then x.
  glm::vec3 axis = glm::cross(direction, random.PointOnSphere());
  if (glm::length(axis) < 1e-4f) axis = glm::cross(direction, glm::vec3(0, 0, 1));
  if (glm::length(axis) < 1e-4f) axis = glm::vec3(1, 0, 0);
  float angle = glm::radians(random.Between(0.0f, std::clamp(maxDegrees, 0.0f, 180.0f)));
  return glm::normalize(glm::angleAxis(angle, glm::normalize(axis)) * direction);
}
}  // namespace

ShakePath::ShakePath(float duration, glm::vec3 strength, int vibrato, float randomness, bool fadeOut,
                     std::uint64_t seed) {
  RandomSource random(seed);
  // At least two segments, so that one point between the zero ends can move. A vibrato of 10 over
  // 0.5 seconds gives 5 segments and 6 points.
  int segments = std::max(2, static_cast<int>(std::lround(vibrato * duration)));
  points.assign(segments + 1, glm::vec3(0.0f));
  glm::vec3 direction = random.PointOnSphere();
  for (int k = 1; k < segments; ++k) {
    float decay = fadeOut ? 1.0f - static_cast<float>(k) / segments : 1.0f;
    points[k] = strength * direction * decay;
    direction = Turn(-direction, randomness, random);
  }
}

glm::vec3 ShakePath::At(float progress) const {
  int segments = static_cast<int>(points.size()) - 1;
  float at = std::clamp(progress, 0.0f, 1.0f) * segments;
  // At progress 1 the index would be the last point, which has no successor; the cap uses the last
  // segment with f = 1 instead.
  int k = std::min(static_cast<int>(at), segments - 1);
  float f = at - k;
  return points[k] + (points[k + 1] - points[k]) * f;
}

}  // namespace Vessik::Engine::Tweens
