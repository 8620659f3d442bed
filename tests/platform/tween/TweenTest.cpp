#include "platform/tween/Tween.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "support/TestGame.h"

namespace Vessik::Engine::Tweens {
namespace {

class TweenTest : public ::testing::Test {
 protected:
  Testing::TestGame game;
  GameObject& object = GameObject::Create("Mover");
  Transform& transform = object.transform();

  float X() const { return transform.localPosition().x; }
};

TEST_F(TweenTest, EndsOnTimeOnEitherTimeBase) {
  for (TimeBase base : {TimeBase::Game, TimeBase::Real}) {
    transform.SetLocalPosition({0, 0, 0});
    bool completed = false;
    Tween tween = LocalMoveTo(transform, {10, 0, 0}, 0.5f).SetTimeBase(base).OnComplete([&] { completed = true; });
    game.StepSeconds(0.25);
    EXPECT_NEAR(X(), 5.0f, 1e-3f);
    EXPECT_FALSE(completed);
    game.StepSeconds(0.25);
    EXPECT_FLOAT_EQ(X(), 10.0f);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(tween.IsAlive());
  }
}

TEST_F(TweenTest, AtTimeScaleZeroOnlyRealTimeTweensMove) {
  Time::SetTimeScale(0);
  GameObject& other = GameObject::Create("Other");
  Tween onGame = LocalMoveTo(transform, {10, 0, 0}, 0.2f);
  Tween onReal = LocalMoveTo(other.transform(), {10, 0, 0}, 0.2f).SetTimeBase(TimeBase::Real);
  game.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(X(), 0.0f);
  EXPECT_TRUE(onGame.IsPlaying());
  EXPECT_FLOAT_EQ(other.transform().localPosition().x, 10.0f);
  EXPECT_TRUE(onReal.IsComplete());
}

TEST_F(TweenTest, HalfTimeScaleHalvesTheSpeedOfGameTimeTweens) {
  Time::SetTimeScale(0.5f);
  LocalMoveTo(transform, {10, 0, 0}, 1.0f);
  game.StepSeconds(1.0);
  EXPECT_NEAR(X(), 5.0f, 1e-3f);
}

TEST_F(TweenTest, DelayHoldsTheStartAndTheStartValueIsReadAfterIt) {
  LocalMoveTo(transform, {10, 0, 0}, 1.0f).SetDelay(0.5f);
  game.StepSeconds(0.25);
  transform.SetLocalPosition({4, 0, 0});
  game.StepSeconds(0.25);
  EXPECT_FLOAT_EQ(X(), 4.0f);
  game.StepSeconds(0.5);
  EXPECT_NEAR(X(), 7.0f, 1e-3f);
}

TEST_F(TweenTest, RestartLoopsPlayFromTheStartEachTime) {
  int completions = 0;
  LocalMoveTo(transform, {10, 0, 0}, 1.0f).SetLoops(3).OnComplete([&] { ++completions; });
  game.StepSeconds(1.5);
  EXPECT_NEAR(X(), 5.0f, 1e-3f);
  game.StepSeconds(1.0);
  EXPECT_NEAR(X(), 5.0f, 1e-3f);
  EXPECT_EQ(completions, 0);
  game.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(X(), 10.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, YoyoLoopsPlayEveryOtherLoopBackwards) {
  LocalMoveTo(transform, {10, 0, 0}, 1.0f).SetLoops(2, LoopType::Yoyo).SetEase(Ease::InQuad);
  game.StepSeconds(1.0);
  EXPECT_FLOAT_EQ(X(), 10.0f);
  game.StepSeconds(0.5);
  EXPECT_NEAR(X(), 2.5f, 1e-3f);  // the in-quad curve mirrored in time
  game.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(X(), 0.0f);
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
  bool completed = false;
  Tween tween = LocalMoveTo(transform, {10, 0, 0}, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
  game.StepSeconds(100.25);
  EXPECT_TRUE(tween.IsPlaying());
  EXPECT_FALSE(completed);
  EXPECT_NEAR(X(), 5.0f, 1e-2f);
  tween.Complete();
  EXPECT_FALSE(completed);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
  transform.SetLocalPosition({3, 0, 0});
  LocalMoveTo(transform, {10, 0, 0}, 0.5f).SetRelative();
  game.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(X(), 13.0f);
}

TEST_F(TweenTest, PausedTweenWaitsAndPlayResumes) {
  Tween tween = LocalMoveTo(transform, {10, 0, 0}, 1.0f);
  game.StepSeconds(0.5);
  tween.Pause();
  game.StepSeconds(1.0);
  EXPECT_NEAR(X(), 5.0f, 1e-3f);
  EXPECT_FALSE(tween.IsPlaying());
  tween.Play();
  game.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(X(), 10.0f);
}

TEST_F(TweenTest, RestartGoesBackToTheStartValues) {
  Tween tween = LocalMoveTo(transform, {10, 0, 0}, 1.0f).SetDelay(0.5f);
  game.StepSeconds(1.0);
  tween.Restart(false);
  EXPECT_FLOAT_EQ(X(), 0.0f);
  game.StepSeconds(0.5);
  EXPECT_NEAR(X(), 5.0f, 1e-3f);
}

TEST_F(TweenTest, KillByHandleWithOrWithoutCompleting) {
  struct Case {
    bool complete;
    float expectedX;
    int expectedCompletions;
  };
  for (Case c : {Case{false, 5.0f, 0}, Case{true, 10.0f, 1}}) {
    transform.SetLocalPosition({0, 0, 0});
    int completions = 0;
    Tween tween = LocalMoveTo(transform, {10, 0, 0}, 1.0f).OnComplete([&] { ++completions; });
    game.StepSeconds(0.5);
    tween.Kill(c.complete);
    game.StepSeconds(1.0);
    EXPECT_NEAR(X(), c.expectedX, 1e-3f);
    EXPECT_EQ(completions, c.expectedCompletions);
    EXPECT_FALSE(tween.IsAlive());
  }
}

TEST_F(TweenTest, DestroyedTargetStopsTheTweenUntouched) {
  bool completed = false;
  bool setterRan = false;
  Tween tween = To<float>([] { return 0.0f; }, [&](float) { setterRan = true; }, 1.0f, 1.0f, &transform)
                    .OnComplete([&] { completed = true; });
  game.StepSeconds(0.5);
  ASSERT_TRUE(setterRan);
  setterRan = false;
  Destroy(object);
  game.StepSeconds(2.0);
  EXPECT_FALSE(setterRan);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(tween.IsAlive());
  EXPECT_EQ(AliveCount(), 0u);
}

TEST_F(TweenTest, LinkedOwnerEndsTheTweenWithIt) {
  GameObject& owner = GameObject::Create("Owner");
  Tween tween = LocalMoveTo(transform, {10, 0, 0}, 1.0f).SetLink(owner);
  game.StepSeconds(0.5);
  Destroy(owner);
  game.StepSeconds(1.0);
  EXPECT_NEAR(X(), 5.0f, 1e-3f);
  EXPECT_FALSE(tween.IsAlive());
}

TEST_F(TweenTest, ExceptionInCallbackIsLoggedAndPlayGoesOn) {
  GameObject& other = GameObject::Create("Other");
  LocalMoveTo(transform, {1, 0, 0}, 0.1f).OnComplete([] { throw std::runtime_error("boom"); });
  LocalMoveTo(other.transform(), {1, 0, 0}, 0.2f);
  game.StepSeconds(0.2);
  EXPECT_TRUE(game.logs().Contains(LogLevel::Error, "boom"));
  EXPECT_FLOAT_EQ(other.transform().localPosition().x, 1.0f);
}

TEST_F(TweenTest, AutoKillOffKeepsACompletedTweenForRestart) {
  Tween tween = LocalMoveTo(transform, {10, 0, 0}, 0.5f).SetAutoKill(false);
  game.StepSeconds(0.5);
  EXPECT_TRUE(tween.IsComplete());
  EXPECT_TRUE(tween.IsAlive());
  tween.Restart();
  game.StepSeconds(0.25);
  EXPECT_NEAR(X(), 5.0f, 1e-3f);
}

}  // namespace
}  // namespace Vessik::Engine::Tweens
