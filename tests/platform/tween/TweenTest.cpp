/*
 * Runs tweens on a harness that steps frames of a sixtieth of a second, and checks where the
 * target is at chosen moments. Most tests move one object along x from 0 to 10, so the position
 * reads as progress: with the default ease, 5 is half way. The tests cover timing, loops, pausing
 * and restarting, and how a tween ends, whether by itself, by its handle or with an object it
 * depends on.
 */
#include "platform/tween/Tween.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "support/TestGame.h"

namespace Vessik::Engine::Tweens {
namespace {

class TweenTest : public ::testing::Test {
 protected:
  Testing::TestGame game;
  SceneObject& object = SceneObject::Create("Mover");
  Transform& transform = object.transform();

  float X() const { return transform.LocalPosition().x; }
};

TEST_F(TweenTest, EndsOnTimeOnEitherTimeBase) {
  // At normal time scale both time bases must give the same result.
  for (TimeBase base : {TimeBase::Game, TimeBase::Real}) {
    transform.SetLocalPosition({0, 0, 0});
    bool completed = false;
    Tween tween = LocalMoveTo(transform, {10, 0, 0}, 0.5f).SetTimeBase(base).WhenComplete([&] { completed = true; });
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
  Time::SetScale(0);
  SceneObject& other = SceneObject::Create("Other");
  Tween onGame = LocalMoveTo(transform, {10, 0, 0}, 0.2f);
  Tween onReal = LocalMoveTo(other.transform(), {10, 0, 0}, 0.2f).SetTimeBase(TimeBase::Real);
  game.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(X(), 0.0f);
  // Stopped game time is not a pause: the tween still counts as playing and only gets no time.
  EXPECT_TRUE(onGame.IsPlaying());
  EXPECT_FLOAT_EQ(other.transform().LocalPosition().x, 10.0f);
  EXPECT_TRUE(onReal.IsComplete());
}

TEST_F(TweenTest, HalfTimeScaleHalvesTheSpeedOfGameTimeTweens) {
  Time::SetScale(0.5f);
  LocalMoveTo(transform, {10, 0, 0}, 1.0f);
  game.StepSeconds(1.0);
  EXPECT_NEAR(X(), 5.0f, 1e-3f);
}

TEST_F(TweenTest, DelayHoldsTheStartAndTheStartValueIsReadAfterIt) {
  LocalMoveTo(transform, {10, 0, 0}, 1.0f).WithDelay(0.5f);
  game.StepSeconds(0.25);
  // Moved while the delay runs. The tween reads its start afterwards, so half way is 4 + (10 - 4)
  // / 2 = 7 and not 5.
  transform.SetLocalPosition({4, 0, 0});
  game.StepSeconds(0.25);
  EXPECT_FLOAT_EQ(X(), 4.0f);
  game.StepSeconds(0.5);
  EXPECT_NEAR(X(), 7.0f, 1e-3f);
}

TEST_F(TweenTest, ADelayedTweenStartsWithinTheFrameItsDelayEnds) {
  LocalMoveTo(transform, {10, 0, 0}, 1.0f).WithDelay(0.105f);
  game.StepFrames(6);  // 0.1 s: still waiting
  EXPECT_FLOAT_EQ(X(), 0.0f);
  game.StepFrames(1);  // the delay ends 0.0117 s into this frame, which plays the rest
  // Seven frames are 0.1167 s, less the delay of 0.105 s leaves 0.0117 s of play, so x is about
  // 0.117. A start put off to the next frame would leave it at 0.
  EXPECT_NEAR(X(), 10 * (7.0 / 60 - 0.105), 1e-3);
}

TEST_F(TweenTest, AZeroLengthEndlessTweenCompletesEachLoopAtOnceAndEnds) {
  for (LoopStyle style : {LoopStyle::FromStart, LoopStyle::BackAndForth}) {
    transform.SetLocalPosition({0, 0, 0});
    int completions = 0;
    // Endless loops of no length would never use up any time. Such a tween plays once to its end
    // value, completes and is dropped.
    Tween tween = LocalMoveTo(transform, {10, 0, 0}, 0.0f).WithLoops(-1, style).WhenComplete([&] { ++completions; });
    game.StepFrames(1);
    EXPECT_FLOAT_EQ(X(), 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsAlive()) << "not left playing for ever";
    game.StepFrames(3);
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(TweenTest, RestartLoopsPlayFromTheStartEachTime) {
  int completions = 0;
  LocalMoveTo(transform, {10, 0, 0}, 1.0f).WithLoops(3).WhenComplete([&] { ++completions; });
  game.StepSeconds(1.5);
  // 1.5 s is half way through the second loop and 2.5 s half way through the third. The callback
  // waits for the end of the last loop.
  EXPECT_NEAR(X(), 5.0f, 1e-3f);
  game.StepSeconds(1.0);
  EXPECT_NEAR(X(), 5.0f, 1e-3f);
  EXPECT_EQ(completions, 0);
  game.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(X(), 10.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, YoyoLoopsPlayEveryOtherLoopBackwards) {
  LocalMoveTo(transform, {10, 0, 0}, 1.0f).WithLoops(2, LoopStyle::BackAndForth).WithEase(Ease::InQuad);
  game.StepSeconds(1.0);
  EXPECT_FLOAT_EQ(X(), 10.0f);
  game.StepSeconds(0.5);
  // Half way back the curve is read at 0.5, which gives 0.25 * 10 = 2.5. Easing afresh from 10 to
  // 0 would give 7.5.
  EXPECT_NEAR(X(), 2.5f, 1e-3f);  // the in-quad curve mirrored in time
  game.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(X(), 0.0f);
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
  bool completed = false;
  Tween tween = LocalMoveTo(transform, {10, 0, 0}, 0.5f).WithLoops(-1, LoopStyle::BackAndForth).WhenComplete([&] { completed = true; });
  game.StepSeconds(100.25);
  EXPECT_TRUE(tween.IsPlaying());
  EXPECT_FALSE(completed);
  // 100.25 s is 200.5 loops, so the tween is in the middle of a loop, where both directions give
  // 5.
  EXPECT_NEAR(X(), 5.0f, 1e-2f);
  // An endless tween has no end to jump to, so even this call does not run the callback.
  tween.Complete();
  EXPECT_FALSE(completed);
}

TEST_F(TweenTest, EndlessBackAndForthLoopsReturnRatherThanSnapBack) {
  LocalMoveTo(transform, {10, 0, 0}, 0.5f).WithLoops(-1, LoopStyle::BackAndForth);
  game.StepSeconds(0.6);  // 0.1 s into the first way back
  // 0.1 s is a fifth of the 0.5 s way back, so x is 10 - 2 = 8. A snap back to the start would
  // give 2.
  EXPECT_NEAR(X(), 8.0f, 1e-2f);
  game.StepSeconds(100.0);  // the same place two hundred loops later
  EXPECT_NEAR(X(), 8.0f, 1e-2f);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
  transform.SetLocalPosition({3, 0, 0});
  LocalMoveTo(transform, {10, 0, 0}, 0.5f).AsOffset();
  game.StepSeconds(0.5);
  // The end is 3 + 10 = 13, where an absolute end would be 10.
  EXPECT_FLOAT_EQ(X(), 13.0f);
}

TEST_F(TweenTest, PausedTweenWaitsAndPlayResumes) {
  Tween tween = LocalMoveTo(transform, {10, 0, 0}, 1.0f);
  game.StepSeconds(0.5);
  tween.Pause();
  // Longer than the half second still to play, so the tween would have ended if paused time
  // counted.
  game.StepSeconds(1.0);
  EXPECT_NEAR(X(), 5.0f, 1e-3f);
  EXPECT_FALSE(tween.IsPlaying());
  tween.Play();
  game.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(X(), 10.0f);
}

TEST_F(TweenTest, RestartGoesBackToTheStartValues) {
  Tween tween = LocalMoveTo(transform, {10, 0, 0}, 1.0f).WithDelay(0.5f);
  game.StepSeconds(1.0);
  // False leaves out the delay. The start value is back at once, before any frame, and half a
  // second later x is 5. With the delay it would still be 0.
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
  // A plain kill leaves the object where it is, at 5. A completing kill moves it to 10 and runs
  // the callback once.
  for (Case c : {Case{false, 5.0f, 0}, Case{true, 10.0f, 1}}) {
    transform.SetLocalPosition({0, 0, 0});
    int completions = 0;
    Tween tween = LocalMoveTo(transform, {10, 0, 0}, 1.0f).WhenComplete([&] { ++completions; });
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
  // Neither function touches the transform, so the last argument is the only thing that ties this
  // tween to the object.
  Tween tween = Animate<float>([] { return 0.0f; }, [&](float) { setterRan = true; }, 1.0f, 1.0f, &transform)
                    .WhenComplete([&] { completed = true; });
  game.StepSeconds(0.5);
  ASSERT_TRUE(setterRan);
  // Cleared after the tween is known to have run, so a later true can only come from a step after
  // the destruction.
  setterRan = false;
  Destroy(object);
  game.StepSeconds(2.0);
  EXPECT_FALSE(setterRan);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(tween.IsAlive());
  EXPECT_EQ(AliveCount(), 0u);
}

TEST_F(TweenTest, LinkedOwnerEndsTheTweenWithIt) {
  SceneObject& owner = SceneObject::Create("Owner");
  // The owner is not the object being moved. When it goes, the target lives on and stays where the
  // tween left it.
  Tween tween = LocalMoveTo(transform, {10, 0, 0}, 1.0f).OwnedBy(owner);
  game.StepSeconds(0.5);
  Destroy(owner);
  game.StepSeconds(1.0);
  EXPECT_NEAR(X(), 5.0f, 1e-3f);
  EXPECT_FALSE(tween.IsAlive());
}

TEST_F(TweenTest, ExceptionInCallbackIsLoggedAndPlayGoesOn) {
  SceneObject& other = SceneObject::Create("Other");
  // Ends first, while the other tween is half way, so its exception must not keep the other from
  // being updated to its end.
  LocalMoveTo(transform, {1, 0, 0}, 0.1f).WhenComplete([] { throw std::runtime_error("boom"); });
  LocalMoveTo(other.transform(), {1, 0, 0}, 0.2f);
  game.StepSeconds(0.2);
  EXPECT_TRUE(game.logs().Contains(LogLevel::Error, "boom"));
  EXPECT_FLOAT_EQ(other.transform().LocalPosition().x, 1.0f);
}

TEST_F(TweenTest, AutoKillOffKeepsACompletedTweenForRestart) {
  Tween tween = LocalMoveTo(transform, {10, 0, 0}, 0.5f).KillWhenComplete(false);
  game.StepSeconds(0.5);
  EXPECT_TRUE(tween.IsComplete());
  // Complete and alive at once: the handle stays usable, so Restart can play the tween again from
  // 0.
  EXPECT_TRUE(tween.IsAlive());
  tween.Restart();
  game.StepSeconds(0.25);
  EXPECT_NEAR(X(), 5.0f, 1e-3f);
}

}  // namespace
}  // namespace Vessik::Engine::Tweens
