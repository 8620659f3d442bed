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
  float Range(float min, float max);     // [min, max]
  float Value() { return Range(0.0f, 1.0f); }
  glm::vec3 InsideUnitSphere();
  glm::vec3 OnUnitSphere();
  glm::vec2 InsideUnitCircle();

 private:
  std::mt19937_64 engine;
};

// Static draws from the running game's random source.
struct Random {
  static void InitState(std::uint64_t seed);
  static int RangeInclusive(int min, int max);
  static int RangeExclusive(int min, int max);
  static float Range(float min, float max);
  static float Value();
  static glm::vec3 InsideUnitSphere();
  static glm::vec3 OnUnitSphere();
  static glm::vec2 InsideUnitCircle();
};

}  // namespace Vessik::Engine
