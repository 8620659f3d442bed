#pragma once
// The offsets of one shake: `vibrato` turns per second, each pointing
// roughly opposite the previous one (up to `randomness` degrees off), scaled
// by `strength` per axis and fading linearly to nothing when `fadeOut`. It
// starts and ends at zero. The same seed gives the same path.
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace Vessik::Engine::Tweens {

class ShakePath {
 public:
  ShakePath(float duration, glm::vec3 strength, int vibrato, float randomness, bool fadeOut, std::uint64_t seed);

  glm::vec3 At(float progress) const;  // progress 0 to 1

 private:
  std::vector<glm::vec3> points;  // evenly spaced in time
};

}  // namespace Vessik::Engine::Tweens
