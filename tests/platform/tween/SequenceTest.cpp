/*
 * Plays sequences in a test game stepped by hand and checks where the parts lie on the timeline,
 * what they do to a transform and when callbacks run. A sequence is built first and plays as the
 * game is stepped; after its first frame its structure is closed. Moves of x between known values
 * tell how far the timeline has got, and Note() logs callbacks with their time.
 */
#include "platform/tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "support/TestGame.h"

namespace Vessik::Engine::Tweens {
namespace {

// The game comes first because the scene objects are created while it runs. log collects the
// callbacks in the order they ran.
class SequenceTest : public ::testing::Test {
 protected:
  Testing::TestGame game;
  SceneObject& object = SceneObject::Create("Mover");
  Transform& transform = object.transform();
  std::vector<std::string> log;

  // Notes `what` at the current real time, in tenths of a second.
  std::function<void()> Note(std::string what) {
    // Rounded to tenths so that small frame errors do not matter. Halves round away from zero, so
    // 0.25 s is logged as 3.
    return [this, what] { log.push_back(what + "@" + std::to_string(std::lround(Time::RealTime() * 10))); };
  }
  Tween Step(float x, float duration) { return LocalMoveTo(transform, {x, 0, 0}, duration); }
  float X() const { return transform.LocalPosition().x; }
};

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsPlaceTheirParts) {
  SceneObject& other = SceneObject::Create("Other");
  Sequence sequence = Sequence::Create();
  // Before the prepends, first runs 0 to 1, joined 0 to 0.5, inserted 0.3 to 0.4, the call sits at
  // 1.5 and second runs 1.5 to 2. PrependInterval moves all of it by 0.2, giving 2.2 in total, and
  // PrependCall then sits at 0.
  sequence.Append(Step(10, 1.0f).WhenComplete(Note("first")))
      .Join(ScaleTo(other.transform(), 2.0f, 0.5f).WhenComplete(Note("joined")))
      .AppendInterval(0.5f)
      .AppendCall(Note("after interval"))
      .Append(Step(0, 0.5f).WhenComplete(Note("second")))
      .Insert(0.3f, LocalMoveYTo(other.transform(), 5, 0.1f).WhenComplete(Note("inserted")))
      .PrependInterval(0.2f)
      .PrependCall(Note("start"))
      .WhenComplete(Note("done"));
  EXPECT_FLOAT_EQ(sequence.Duration(), 2.2f);
  game.StepSeconds(0.7);
  EXPECT_NEAR(X(), 5.0f, 1e-3f);
  EXPECT_FLOAT_EQ(other.transform().LocalScale().x, 2.0f);
  game.StepSeconds(1.5);
  EXPECT_EQ(log, (std::vector<std::string>{"start@0", "inserted@6", "joined@7", "first@12", "after interval@17",
                                           "second@22", "done@22"}));
  EXPECT_FLOAT_EQ(X(), 0.0f);
  EXPECT_FLOAT_EQ(other.transform().LocalPosition().y, 5.0f);
}

TEST_F(SequenceTest, NestedTweenTakesItsStartValueWhenReached) {
  Sequence sequence = Sequence::Create();
  sequence.AppendInterval(0.5f).Append(Step(10, 0.5f));
  game.StepSeconds(0.25);
  transform.SetLocalPosition({6, 0, 0});
  game.StepSeconds(0.5);
  // The move begins at 0.5 s from the 6 set meanwhile, and a quarter second later it is halfway to
  // 10. A start value taken while building would give 5.
  EXPECT_NEAR(X(), 8.0f, 1e-3f);
}

TEST_F(SequenceTest, JoinWithADelayedTweenStartsAfterItsDelay) {
  Sequence sequence = Sequence::Create();
  sequence.Append(Step(10, 1.0f)).Join(ScaleTo(transform, 3.0f, 0.5f).WithDelay(0.5f));
  game.StepSeconds(0.5);
  // The delay counts from the joined position, so the scaling runs from 0.5 to 1 s.
  EXPECT_FLOAT_EQ(transform.LocalScale().x, 1.0f);
  game.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(transform.LocalScale().x, 3.0f);
}

TEST_F(SequenceTest, PauseHoldsAndPlayResumesAndKillEndsIt) {
  Sequence sequence = Sequence::Create();
  sequence.Append(Step(10, 1.0f)).AppendCall(Note("end"));
  game.StepSeconds(0.5);
  sequence.Pause();
  game.StepSeconds(1.0);
  EXPECT_NEAR(X(), 5.0f, 1e-3f);
  EXPECT_TRUE(sequence.IsAlive());
  sequence.Play();
  game.StepSeconds(0.25);
  sequence.Kill();
  game.StepSeconds(1.0);
  // 0.5 s before the pause and 0.25 s after it: the paused second does not count, and the call at
  // 1 s is never reached.
  EXPECT_NEAR(X(), 7.5f, 1e-3f);
  EXPECT_FALSE(sequence.IsAlive());
  EXPECT_TRUE(log.empty());
}

TEST_F(SequenceTest, KillWithCompletingEndsEveryPartButSkipsInnerCallbacks) {
  Sequence sequence = Sequence::Create();
  sequence.Append(Step(10, 1.0f)).AppendCall(Note("inner")).Append(ScaleTo(transform, 2.0f, 1.0f)).WhenComplete(Note("done"));
  game.StepSeconds(0.5);
  sequence.Kill(true);
  EXPECT_FLOAT_EQ(X(), 10.0f);
  EXPECT_FLOAT_EQ(transform.LocalScale().x, 2.0f);
  // Both tweens are put at their ends, but of the callbacks only the sequence's own completion
  // runs, at 0.5 s.
  EXPECT_EQ(log, (std::vector<std::string>{"done@5"}));
}

TEST_F(SequenceTest, KillingAFinishedNestedSequenceWithCompletionLeavesItsTargetAlone) {
  Sequence inner = Sequence::Create();
  inner.Append(Step(10, 0.5f));
  Sequence outer = Sequence::Create();
  outer.Append(inner).Append(Step(30, 0.5f)).AppendInterval(1.0f);
  game.StepSeconds(1.25);
  EXPECT_FLOAT_EQ(X(), 30.0f);
  // Rendering the end of inner again would pull x back to 10 while outer is in its interval.
  inner.Kill(true);  // already at its end: nothing to render
  EXPECT_FLOAT_EQ(X(), 30.0f);
  game.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(X(), 30.0f);
}

TEST_F(SequenceTest, SequenceKilledByItsOwnLastCallbackDoesNotComplete) {
  Sequence sequence = Sequence::Create();
  // The call sits at the very end, so the sequence dies in the same update that would complete it.
  // Completion therefore has to notice a kill made by a callback.
  sequence.Append(Step(10, 0.5f)).AppendCall([&] { sequence.Kill(); }).WhenComplete(Note("done"));
  game.StepSeconds(1.0);
  EXPECT_FALSE(sequence.IsAlive());
  EXPECT_TRUE(log.empty());
}

TEST_F(SequenceTest, RestartLoopsRewindThePartsAndRunTheCallbacksAgain) {
  Sequence sequence = Sequence::Create();
  sequence.AppendCall(Note("begin")).Append(Step(10, 0.5f)).WithLoops(2);
  game.StepSeconds(0.75);
  // Halfway through the second round: x went back to 0 first, otherwise it would still be 10.
  EXPECT_NEAR(X(), 5.0f, 1e-3f);
  game.StepSeconds(0.5);
  EXPECT_EQ(log, (std::vector<std::string>{"begin@0", "begin@5"}));
  EXPECT_FLOAT_EQ(X(), 10.0f);
  EXPECT_FALSE(sequence.IsAlive());
}

TEST_F(SequenceTest, YoyoLoopsPlayThePartsBackwards) {
  SceneObject& other = SceneObject::Create("Other");
  Sequence sequence = Sequence::Create();
  sequence.Append(Step(10, 0.5f)).Append(ScaleTo(other.transform(), 3.0f, 0.5f)).InsertCall(0.25f, Note("mid"));
  sequence.WithLoops(2, LoopStyle::BackAndForth);
  game.StepSeconds(1.25);
  // 1.25 s is 0.25 into the way back, at timeline 0.75: the scaling is halfway and the move still
  // at its end.
  EXPECT_FLOAT_EQ(other.transform().LocalScale().x, 2.0f);
  EXPECT_FLOAT_EQ(X(), 10.0f);
  game.StepSeconds(0.5);
  EXPECT_NEAR(X(), 5.0f, 1e-3f);
  game.StepSeconds(0.25);
  EXPECT_FLOAT_EQ(X(), 0.0f);
  EXPECT_FLOAT_EQ(other.transform().LocalScale().x, 1.0f);
  // The call at 0.25 is passed again at 2 - 0.25 = 1.75 s, and 17.5 tenths round to 18.
  EXPECT_EQ(log, (std::vector<std::string>{"mid@3", "mid@18"}));
}

TEST_F(SequenceTest, EaseShapesTheWholeTimeline) {
  Sequence sequence = Sequence::Create();
  sequence.Append(Step(10, 1.0f)).Append(Step(20, 1.0f)).WithEase(Ease::InQuad);
  game.StepSeconds(1.0);
  EXPECT_NEAR(X(), 5.0f, 1e-3f);  // half the time is a quarter of the timeline
}

TEST_F(SequenceTest, PartWhoseTargetDiesIsSkippedAndTheRestPlays) {
  SceneObject& doomed = SceneObject::Create("Doomed");
  Sequence sequence = Sequence::Create();
  sequence.Append(ScaleTo(doomed.transform(), 2.0f, 0.5f)).Join(Step(10, 1.0f)).AppendCall(Note("end"));
  game.StepSeconds(0.25);
  Destroy(doomed);
  game.StepSeconds(1.0);
  EXPECT_FLOAT_EQ(X(), 10.0f);
  // The end stays at 1 s, set by the longer move and not shortened by the lost part.
  EXPECT_EQ(log, (std::vector<std::string>{"end@10"}));
}

TEST_F(SequenceTest, RestartFromItsCompletionPlaysItAgain) {
  int completions = 0;
  Sequence sequence = Sequence::Create();
  sequence.Append(Step(10, 0.5f)).WhenComplete([&] {
    ++completions;
    sequence.Restart();
  });
  game.StepSeconds(1.25);
  // Runs end at 0.5 and 1 s, and the third is halfway. A restart inside the completion must keep
  // the sequence from being dropped as finished.
  EXPECT_EQ(completions, 2);
  EXPECT_NEAR(X(), 5.0f, 1e-3f);
  EXPECT_TRUE(sequence.IsAlive());
}

TEST_F(SequenceTest, StructureIsFixedOnceItPlays) {
  Sequence sequence = Sequence::Create();
  sequence.Append(Step(10, 0.5f));
  game.StepFrames(1);
  // Refused with a log entry, not an exception, and the duration stays that of the first part.
  sequence.Append(ScaleTo(transform, 2.0f, 0.5f));
  EXPECT_TRUE(game.logs().Contains(LogLevel::Error, "can not be changed once it has started"));
  EXPECT_FLOAT_EQ(sequence.Duration(), 0.5f);
}

TEST_F(SequenceTest, TweenAlreadyPlayingCanNotJoinASequence) {
  Tween playing = Step(10, 1.0f);
  game.StepFrames(1);
  Sequence sequence = Sequence::Create();
  sequence.Append(playing);
  EXPECT_TRUE(game.logs().Contains(LogLevel::Error, "Only a tween that has not started"));
  EXPECT_FLOAT_EQ(sequence.Duration(), 0.0f);
}

TEST_F(SequenceTest, EmptySequenceCompletesOnItsFirstFrame) {
  bool done = false;
  Sequence sequence = Sequence::Create();
  // The callback takes no time, so start and end fall in one frame.
  sequence.AppendCall([&] { done = true; });
  game.StepFrames(1);
  EXPECT_TRUE(done);
  EXPECT_FALSE(sequence.IsAlive());
}

TEST_F(SequenceTest, RealTimeSequencePlaysWhileTheGameIsPaused) {
  // Game time stands still at scale 0; on the real time base the move goes on.
  Time::SetScale(0);
  Sequence sequence = Sequence::Create();
  sequence.Append(Step(10, 0.5f)).SetTimeBase(TimeBase::Real);
  game.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(X(), 10.0f);
}

}  // namespace
}  // namespace Vessik::Engine::Tweens
