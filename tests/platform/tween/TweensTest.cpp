/*
 * Checks how tweens are ended in bulk by the target they act on, and what happens when that target
 * has already been destroyed. Kill takes a target, returns how many tweens it ended and can
 * complete them on the way out. The fixture holds a second object whose tween must play on, which
 * shows that a kill reaches no further than its target. The last test stands apart with a game of
 * its own and works through a tween handle instead.
 */
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "platform/tween/TransformTweens.h"
#include "support/TestGame.h"

namespace Vessik::Engine::Tweens {
namespace {

class TweensTest : public ::testing::Test {
 protected:
  Testing::TestGame game;
  SceneObject& object = SceneObject::Create("Target");
  SceneObject& bystander = SceneObject::Create("Bystander");
  Transform& transform = object.transform();
};

TEST_F(TweensTest, KillByTargetStopsOnlyItsTweensWithOrWithoutCompleting) {
  struct Case {
    bool complete;
    float expectedX;
    int expectedCompletions;
  };
  // Two tweens share the target, so Kill returns 2 in both cases. Completing them runs both
  // callbacks and moves x from 5 to 10; otherwise both stop where they are.
  for (Case c : {Case{false, 5.0f, 0}, Case{true, 10.0f, 2}}) {
    transform.SetLocalPosition({0, 0, 0});
    transform.SetLocalScale({1, 1, 1});
    bystander.transform().SetLocalPosition({0, 0, 0});
    int completions = 0;
    LocalMoveTo(transform, {10, 0, 0}, 1.0f).WhenComplete([&] { ++completions; });
    ScaleTo(transform, 3.0f, 1.0f).WhenComplete([&] { ++completions; });
    Tween other = LocalMoveTo(bystander.transform(), {10, 0, 0}, 1.0f);
    game.StepSeconds(0.5);
    EXPECT_EQ(Kill(transform, c.complete), 2);
    game.StepSeconds(0.5);
    EXPECT_NEAR(transform.LocalPosition().x, c.expectedX, 1e-3f);
    EXPECT_EQ(completions, c.expectedCompletions);
    EXPECT_FLOAT_EQ(bystander.transform().LocalPosition().x, 10.0f);
    // This tween is gone because it finished its own 1 s, not because of the kill: its object did
    // reach 10.
    EXPECT_FALSE(other.IsAlive());
  }
}

TEST_F(TweensTest, KillByTargetReachesTweensInsideSequences) {
  Sequence sequence = Sequence::Create();
  // Join runs the second move alongside the first. Killing one child counts as 1 and leaves the
  // sequence playing, so the bystander still arrives at 10.
  sequence.Append(LocalMoveTo(transform, {10, 0, 0}, 1.0f)).Join(LocalMoveTo(bystander.transform(), {10, 0, 0}, 1.0f));
  game.StepSeconds(0.5);
  EXPECT_EQ(Kill(transform), 1);
  game.StepSeconds(0.5);
  EXPECT_NEAR(transform.LocalPosition().x, 5.0f, 1e-3f);
  EXPECT_FLOAT_EQ(bystander.transform().LocalPosition().x, 10.0f);
}

TEST_F(TweensTest, SequenceWithTheTargetIsKilledWhole) {
  Sequence sequence = Sequence::Create();
  // The target is set on the sequence itself, while the child moves another object. Kill therefore
  // matches the whole sequence and counts it as one tween.
  sequence.Append(LocalMoveTo(bystander.transform(), {10, 0, 0}, 1.0f)).WithTarget(transform);
  game.StepSeconds(0.5);
  EXPECT_EQ(Kill(transform), 1);
  EXPECT_FALSE(sequence.IsAlive());
}

}  // namespace
}  // namespace Vessik::Engine::Tweens

namespace Vessik::Engine::Tweens {
namespace {

// Completing, restarting or kill-completing a tween whose target is gone must
// not touch the freed target: the tween just dies.
TEST(TweenTargetGoneTest, CompleteRestartAndKillCompleteOnAFreedTargetOnlyKillTheTween) {
  Testing::TestGame game;
  // A new object is made in each round, because the round before destroyed its own. The number
  // picks one operation and is printed on failure to tell which one left the tween alive.
  for (int operation = 0; operation < 3; ++operation) {
    SceneObject& object = SceneObject::Create("Doomed");
    Tween tween = LocalMoveTo(object.transform(), {5, 0, 0}, 1.0f);
    game.StepFrames(1);
    // Pausing keeps normal play from meeting the missing target first, so the operation below is
    // what has to deal with it.
    tween.Pause();
    Destroy(object);
    game.StepFrames(2);
    if (operation == 0) tween.Complete();
    if (operation == 1) tween.Restart();
    if (operation == 2) tween.Kill(true);
    EXPECT_FALSE(tween.IsAlive()) << operation;
  }
}

}  // namespace
}  // namespace Vessik::Engine::Tweens
