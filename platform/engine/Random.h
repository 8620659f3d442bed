#pragma once
// The game's seedable random source. Integer draws name their bounds, since
// the game uses both kinds. Never used for cryptographic material.
#include <cstdint>
#include <random>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Vessik::Engine {

class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = 0) : engine(seed) {}
  void Seed(std::uint64_t seed) { engine.seed(seed); }

  int RangeInclusive(int min, int max);  // [min, max]; bounds swapped when reversed
  int RangeExclusive(int min, int max);  // [min, max); min when the range is empty
  float Between(float min, float max);   // [min, max]
  float Unit() { return Between(0.0f, 1.0f); }
  glm::vec3 PointInSphere();
  glm::vec3 PointOnSphere();
  glm::vec2 PointInCircle();

 private:
  std::mt19937_64 engine;
};

// Static draws from the running game's random source.
struct Random {
  static void Seed(std::uint64_t seed);
  static int RangeInclusive(int min, int max);
  static int RangeExclusive(int min, int max);
  static float Between(float min, float max);
  static float Unit();
  static glm::vec3 PointInSphere();
  static glm::vec3 PointOnSphere();
  static glm::vec2 PointInCircle();
};

}  // namespace Vessik::Engine
