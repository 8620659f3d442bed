#include "platform/ui/ParticleEffect.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace Vessik::Engine::Widgets
