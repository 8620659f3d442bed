/*
 * Checks the two countdowns that decide when an interstitial may be shown, one for buttons and one
 * for the game loop. The first runs from the start, the second only after it is reset. Both take
 * their lengths from the remote game data, and a delay call replaces the time left with a shorter
 * wait.
 */
#include "economy/InterstitialAdTracker.h"

#include <gtest/gtest.h>

#include "../foundation/StorageFixture.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

namespace Vessik::Ads {
namespace {

class InterstitialAdTrackerTest : public Testing::StorageFixture {
 protected:
  InterstitialAdTracker& Make() {
    auto& data = game().Assets().Add<RemoteGameData>(
        "RemoteGameData",
        {{"popupInterstitialTimeInterval", 3}, {"inGameInterstitialTimeInterval", 5}, {"delayBetweenInterstitial", 2}});
    auto& tracker = Engine::SceneObject::Create("Tracker").Add<InterstitialAdTracker>();
    // The data has to be set before the frame below runs, because the countdown for buttons takes
    // its 3 seconds from it.
    tracker.remoteGameData = data;
    test.StepFrames(1);
    return tracker;
  }
};

TEST_F(InterstitialAdTrackerTest, TheButtonsCountdownRunsOnWholeGameSecondsToAvailability) {
  auto& tracker = Make();
  EXPECT_EQ(tracker.LeftTimeForButtons(), 3);
  test.StepSeconds(3.05);
  EXPECT_EQ(tracker.LeftTimeForButtons(), 0);
  EXPECT_FALSE(tracker.IsAvailableForPauseButton());
  // Reaching 0 is not enough. Availability comes one whole second later, after about 4 seconds for
  // an interval of 3.
  test.StepSeconds(1);
  EXPECT_TRUE(tracker.IsAvailableForPauseButton());
  EXPECT_FALSE(tracker.IsAvailableForInGame());  // the game loop is not switched on

  tracker.DelayLeftTimeForButtons();
  EXPECT_FALSE(tracker.IsAvailableForPauseButton());
  EXPECT_EQ(tracker.LeftTimeForButtons(), 2);
  // Stopped game time holds the countdown at 2, however long the wait.
  Engine::Time::SetScale(0);
  test.StepSeconds(5);
  EXPECT_EQ(tracker.LeftTimeForButtons(), 2);
}

TEST_F(InterstitialAdTrackerTest, TheGameLoopCountdownRunsOnceSwitchedOn) {
  auto& tracker = Make();
  // The reset both switches the countdown on and fills it with 5 seconds.
  tracker.ResetLeftTimeForGameLoop();
  EXPECT_TRUE(tracker.IsInterstitialActiveInGameLoop());
  EXPECT_EQ(tracker.LeftTimeForGameLoop(), 5);
  // Five seconds of countdown and the one after it, with a little to spare.
  test.StepSeconds(6.1);
  EXPECT_TRUE(tracker.IsAvailableForInGame());
  tracker.DelayLeftTimeForGameLoop();
  EXPECT_EQ(tracker.LeftTimeForGameLoop(), 2);
  EXPECT_FALSE(tracker.IsAvailableForInGame());
}

}  // namespace
}  // namespace Vessik::Ads
