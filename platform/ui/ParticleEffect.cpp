/*
 * Plays a burst or a looping stream whose particles are worked out afresh from the clock on each
 * request, so nothing is stored per particle. OnFrame advances `elapsed` while `playing` is set,
 * and Particles turns that time, the public settings and hashes of the owner's creation order into
 * positions, sizes and colours. Changing a setting during play therefore reshapes particles
 * already in flight.
 */
#include "platform/ui/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/gtc/constants.hpp>

#include "platform/engine/Registry.h"
#include "platform/engine/SceneObject.h"

namespace Vessik::Engine::Widgets {

namespace {
// A fixed number in [0, 1) for (seed, index, salt): particles look random but
// never draw from the game's random source.
float Hash(std::uint64_t seed, int index, int salt) {
  std::uint64_t z = seed * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(index) * 0xBF58476D1CE4E5B9ull +
                    static_cast<std::uint64_t>(salt) * 0x94D049BB133111EBull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // Keeps the top 24 bits, which a float holds exactly, so the quotient cannot round up to 1.
  return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}
}  // namespace

void ParticleEffect::OnEnabled() {
  Registry<ParticleEffect>::Join(*this);
  if (playWhenEnabled) Play();
}

void ParticleEffect::OnDisabled() {
  Stop();
  Registry<ParticleEffect>::Leave(*this);
}

void ParticleEffect::Play() {
  playing = true;
  elapsed = 0;
}

void ParticleEffect::Stop() { playing = false; }

void ParticleEffect::OnFrame() {
  if (!playing) return;
  elapsed += timeBase == TimeBase::Game ? Time::Delta() : Time::RealDelta();
  // Frame times are floats; this close to the end counts as the end.
  if (!loop && elapsed + 1e-6 >= duration) playing = false;
}

std::vector<ParticleEffect::Particle> ParticleEffect::Particles() const {
  std::vector<Particle> particles;
  if (!playing || duration <= 0 || count <= 0) return particles;
  const auto seed = static_cast<std::uint64_t>(Owner().CreationOrder());
  const float now = static_cast<float>(elapsed);
  particles.reserve(count);
  for (int i = 0; i < count; ++i) {
    float age = now;
    // Staggers the ages evenly: with duration 4, count 4 and now 5 they are 1, 2, 3 and 0. The
    // stream is thus full from its first frame.
    if (loop) age = std::fmod(now + duration * static_cast<float>(i) / static_cast<float>(count), duration);
    float life = age / duration;
    if (life >= 1) continue;
    // Mostly upwards, all round.
    float around = Hash(seed, i, 0) * glm::two_pi<float>();
    // At least 0.2 and below 1, so the root below stays real and the direction has length 1.
    float up = 0.2f + 0.8f * Hash(seed, i, 1);
    float side = std::sqrt(1 - up * up);
    glm::vec3 direction(side * std::cos(around), up, side * std::sin(around));
    float speed = startSpeed * (0.6f + 0.4f * Hash(seed, i, 2));
    glm::vec3 position = direction * speed * age + glm::vec3(0, -0.5f * gravity * age * age, 0);
    Color color = randomHues ? Color::FromHsv(Hash(seed, i, 3), 0.75f, 1.0f) : startColor;
    color.a = startColor.a * (1 - life);
    particles.push_back({position, startSize * (1 - 0.5f * life), color});
  }
  return particles;
}

}  // namespace Vessik::Engine::Widgets
