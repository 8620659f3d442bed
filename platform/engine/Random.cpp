/*
 * Draws numbers and points from one seedable engine; the static Random functions forward to the
 * current game's source, so they share its sequence. Points come from rejection sampling, which
 * uses a varying number of draws per call.
 */
#include "platform/engine/Random.h"

#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

#include "platform/engine/Game.h"

namespace Vessik::Engine {

int RandomSource::RangeInclusive(int min, int max) {
  if (max < min) std::swap(min, max);
  return std::uniform_int_distribution<int>(min, max)(engine);
}

int RandomSource::RangeExclusive(int min, int max) {
  // Returning early also keeps `max - 1` from overflowing. A range of 0 to 3 yields 0, 1 or 2.
  if (max <= min) return min;
  return std::uniform_int_distribution<int>(min, max - 1)(engine);
}

float RandomSource::Between(float min, float max) {
  if (max < min) std::swap(min, max);
  // The arithmetic is done in double so that a very wide range does not overflow; rounding to
  // float can still land exactly on `max`.
  double unit = std::generate_canonical<double, 53>(engine);
  return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
}

glm::vec3 RandomSource::PointInSphere() {
  while (true) {
    glm::vec3 p(Between(-1, 1), Between(-1, 1), Between(-1, 1));
    // The sphere fills about 52% of the cube, so this takes about two tries on average.
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

glm::vec3 RandomSource::PointOnSphere() {
  while (true) {
    glm::vec3 p = PointInSphere();
    float length = glm::length(p);
    // Points too near the centre are redrawn, since dividing by a tiny length would be inaccurate
    // or undefined.
    if (length > 1e-4f) return p / length;
  }
}

glm::vec2 RandomSource::PointInCircle() {
  while (true) {
    glm::vec2 p(Between(-1, 1), Between(-1, 1));
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

namespace {
RandomSource& Source() { return Game::Current().Randomness(); }
}  // namespace

void Random::Seed(std::uint64_t seed) { Source().Seed(seed); }
int Random::RangeInclusive(int min, int max) { return Source().RangeInclusive(min, max); }
int Random::RangeExclusive(int min, int max) { return Source().RangeExclusive(min, max); }
float Random::Between(float min, float max) { return Source().Between(min, max); }
float Random::Unit() { return Source().Unit(); }
glm::vec3 Random::PointInSphere() { return Source().PointInSphere(); }
glm::vec3 Random::PointOnSphere() { return Source().PointOnSphere(); }
glm::vec2 Random::PointInCircle() { return Source().PointInCircle(); }

}  // namespace Vessik::Engine
