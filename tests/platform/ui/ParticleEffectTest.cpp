/*
 * Steps a test game's clock and checks when a particle effect plays and what picture it gives at a
 * moment. The fixture holds one object, and each test adds an effect to it, sets the fields and
 * then moves time on. Particles() is asked for the picture without any drawing.
 */
#include "platform/ui/ParticleEffect.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "support/TestGame.h"

namespace Vessik::Engine::Widgets {
namespace {

class ParticleEffectTest : public ::testing::Test {
 protected:
  Testing::TestGame game;
  SceneObject& object = SceneObject::Create("Confetti");
};

TEST_F(ParticleEffectTest, PlaysForItsDuration) {
  auto& effect = object.Add<ParticleEffect>();
  effect.duration = 1;
  EXPECT_TRUE(effect.IsPlaying());  // plays on awake
  game.StepSeconds(0.5);
  // Playing again starts the duration afresh. The next check comes 1.4 seconds after the first
  // start, when an effect that had not restarted would be over.
  effect.Play();
  game.StepSeconds(0.9);
  EXPECT_TRUE(effect.IsPlaying());
  game.StepSeconds(0.1);
  EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(ParticleEffectTest, StopsWhenToldOrSwitchedOff) {
  auto& effect = object.Add<ParticleEffect>();
  effect.loop = true;
  game.StepSeconds(10);
  EXPECT_TRUE(effect.IsPlaying());
  effect.Stop();
  EXPECT_FALSE(effect.IsPlaying());
  object.SetActive(false);
  // Switching the object on plays the effect again, even though Stop had ended it before.
  object.SetActive(true);
  EXPECT_TRUE(effect.IsPlaying());
  object.SetActive(false);
  EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(ParticleEffectTest, RealTimeEffectEndsOnTimeWhileTheGameIsPaused) {
  auto& effect = object.Add<ParticleEffect>();
  effect.duration = 1;
  effect.timeBase = TimeBase::Real;
  Time::SetScale(0);
  game.StepSeconds(1);
  EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(ParticleEffectTest, ABurstLeavesTheOriginFadesAndIsGoneAtTheEnd) {
  auto& effect = object.Add<ParticleEffect>();
  effect.duration = 2;
  effect.count = 10;
  // Without gravity nothing pulls the particles down, so their height after a second shows the
  // direction they were thrown in.
  effect.gravity = 0;
  auto start = effect.Particles();
  ASSERT_EQ(start.size(), 10u);
  for (const auto& particle : start) {
    EXPECT_EQ(particle.position, glm::vec3(0));
    EXPECT_FLOAT_EQ(particle.color.a, 1);
  }
  game.StepSeconds(1);
  auto middle = effect.Particles();
  ASSERT_EQ(middle.size(), 10u);
  for (const auto& particle : middle) {
    EXPECT_GT(glm::length(particle.position), 0.5f);
    EXPECT_GT(particle.position.y, 0);  // thrown upwards
    // Alpha falls evenly over the life: after 1 of 2 seconds, half is left.
    EXPECT_NEAR(particle.color.a, 0.5f, 0.02f);
  }
  EXPECT_EQ(effect.Particles().size(), middle.size());  // the same picture when asked again
  EXPECT_EQ(effect.Particles()[3].position, middle[3].position);
  game.StepSeconds(1.1);
  EXPECT_TRUE(effect.Particles().empty());
}

TEST_F(ParticleEffectTest, ALoopingStreamNeverEndsAndDrawsNoRandomNumbers) {
  auto& effect = object.Add<ParticleEffect>();
  effect.loop = true;
  effect.duration = 1;
  effect.count = 8;
  game.StepSeconds(7.3);
  // Had Particles() drawn from the shared generator, the number after it would differ from the
  // first one after a fresh seed of 5. Asking for the picture must not disturb the game's own
  // random sequence.
  Random::Seed(5);
  auto particles = effect.Particles();
  float next = Random::Unit();
  Random::Seed(5);
  EXPECT_EQ(Random::Unit(), next);
  EXPECT_GE(particles.size(), 7u);
}

}  // namespace
}  // namespace Vessik::Engine::Widgets
