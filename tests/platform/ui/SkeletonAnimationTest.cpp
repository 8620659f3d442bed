/*
 * Plays named animations on tracks and checks when their completions are reported. The fixture
 * gives the skeleton three lengths and writes down each completion with its time, and the tests
 * set entries, step the clock and compare the list.
 */
#include "platform/ui/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "support/TestGame.h"

namespace Vessik::Engine::Widgets {
namespace {

class SkeletonAnimationTest : public ::testing::Test {
 protected:
  // The body runs after all the members below are initialised, so the skeleton and the listener
  // exist by the time it uses them.
  SkeletonAnimationTest() {
    skeleton.animations = {{"victory", 1.0f}, {"eat", 0.5f}, {"idle", 2.0f}};
    heard = skeleton.Complete.Subscribe(listener, [this](const TrackEntry& entry) {
      // The time is noted in whole tenths of a second, so an end at 1.0 seconds reads victory@10
      // and small frame errors round away.
      completions.push_back(entry.animation + "@" + std::to_string(std::lround(Time::RealTime() * 10)));
    });
  }
  Testing::TestGame game;
  SkeletonAnimation& skeleton = SceneObject::Create("Mascot").Add<SkeletonAnimation>();
  std::vector<std::string> completions;
  Object listener;
  Connection heard;
};

TEST_F(SkeletonAnimationTest, AnEntryCompletesOnceAtItsLengthAndHoldsOnItsTrack) {
  skeleton.SetAnimation(0, "victory", false);
  game.StepSeconds(3);
  EXPECT_EQ(completions, (std::vector<std::string>{"victory@10"}));
  ASSERT_NE(skeleton.Current(0), nullptr);
  EXPECT_EQ(skeleton.Current(0)->animation, "victory");
}

TEST_F(SkeletonAnimationTest, ALoopingEntryCompletesAtTheEndOfEveryLoop) {
  skeleton.SetAnimation(0, "eat", true);
  game.StepSeconds(1.6);
  EXPECT_EQ(completions, (std::vector<std::string>{"eat@5", "eat@10", "eat@15"}));
}

TEST_F(SkeletonAnimationTest, PlaysOnRealTimeWhileTheGameIsPaused) {
  Time::SetScale(0);
  skeleton.SetAnimation(0, "victory", false);
  game.StepSeconds(1.1);
  EXPECT_EQ(completions.size(), 1u);
}

TEST_F(SkeletonAnimationTest, AReplacedEntryReportsNothing) {
  skeleton.SetAnimation(0, "victory", false);
  game.StepSeconds(0.5);
  // The first entry would have completed at 1.0 seconds. The new one starts at 0.5 and lasts 2, so
  // at 1.5 the list must still be empty.
  skeleton.SetAnimation(0, "idle", false);
  game.StepSeconds(1.0);
  EXPECT_TRUE(completions.empty());
}

TEST_F(SkeletonAnimationTest, TracksPlayApart) {
  skeleton.SetAnimation(0, "idle", false);
  skeleton.SetAnimation(1, "eat", false);
  game.StepSeconds(0.6);
  EXPECT_EQ(completions, (std::vector<std::string>{"eat@5"}));
  EXPECT_EQ(skeleton.Current(0)->animation, "idle");
}

TEST_F(SkeletonAnimationTest, AnUnknownAnimationWarnsAndCompletesAtTheNextFrame) {
  // Completion waits for a frame and does not happen inside SetAnimation, so the caller is not
  // called back halfway through its own call.
  skeleton.SetAnimation(0, "dance", true);
  EXPECT_TRUE(completions.empty());
  EXPECT_TRUE(game.logs().Contains(LogLevel::Warning, "has no animation dance"));
  game.StepFrames(3);
  // Looping at length 0: once per frame, never more.
  EXPECT_EQ(completions.size(), 3u);
}

TEST_F(SkeletonAnimationTest, AHandlerMaySetTheNextAnimation) {
  Connection chain = skeleton.Complete.Subscribe(listener, [this](const TrackEntry& entry) {
    // The name check keeps the second animation from starting itself again when it completes. It
    // begins at 1.0 seconds, where the first ended, and so completes at 1.5.
    if (entry.animation == "victory") skeleton.SetAnimation(0, "eat", false);
  });
  skeleton.SetAnimation(0, "victory", false);
  game.StepSeconds(2);
  EXPECT_EQ(completions, (std::vector<std::string>{"victory@10", "eat@15"}));
}

}  // namespace
}  // namespace Vessik::Engine::Widgets
