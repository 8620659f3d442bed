// The back key while a level is being set up, pressed as a player would:
// the toys still falling behind the touch blocker, the extra-time animation
// running, the magnet pulling. The key does nothing while the blocker is up,
// so the set-up ends and the level plays; once the board is free the key
// pauses as ever, and the pause popup's close resumes.
#include <gtest/gtest.h>

#include <string>

#include "InLevelFixture.h"
#include "economy/Chest.h"
#include "economy/PowerUp.h"
#include "social/RateUs.h"

namespace Vessik::Testing {
namespace {

struct Boosters {
  const char* name;
  bool extraTime;
  bool magnet;
};

const Boosters BoosterRounds[] = {{"none", false, false}, {"extra time", true, false}, {"magnet", false, true}, {"both", true, true}};

class SetUpBackKeyFlowTest : public InLevelFixture {
 protected:
  void Choose(const Boosters& boosters) {
    auto& extraTime = Asset<Economy::PowerUp>("ExtraTimePowerUp");
    auto& magnet = Asset<Economy::PowerUp>("MagnetPowerUp");
    extraTime.SetCount(boosters.extraTime ? 1 : 0);
    extraTime.SetIsInUse(boosters.extraTime);
    magnet.SetCount(boosters.magnet ? 1 : 0);
    magnet.SetIsInUse(boosters.magnet);
  }
  // From the menu's play until the level starts setting up.
  void PlayFromTheMenu() {
    ASSERT_TRUE(harness->Tap("PlayButton"));
    harness->StepSeconds(0.3);
    ASSERT_TRUE(harness->Tap("PowerUpChoicePopupPreGamePlay"));
  }
  // Presses the back key every few frames from the blocker's showing until
  // it lifts: nothing pauses, and the set-up ends.
  void PressBackThroughTheSetUp() {
    ASSERT_TRUE(harness->StepUntil([&] { return IsOpen("DisableTouchPanel"); }, 300)) << "no set-up started";
    int pauses = Sent("click_pause");
    int presses = 0;
    for (int frame = 0; frame < 1500 && IsOpen("DisableTouchPanel"); frame += 6) {
      PressBack();
      ++presses;
      harness->StepFrames(4);
    }
    EXPECT_FALSE(IsOpen("DisableTouchPanel")) << "the set-up never ended after " << presses << " presses";
    EXPECT_GE(presses, 3);
    EXPECT_EQ(Sent("click_pause"), pauses);
    EXPECT_FALSE(IsPaused());
    EXPECT_FALSE(IsOpen("PausePopup"));
  }
  // The board is free: the back key pauses, and the pause popup's close goes on.
  void PauseAndResume() {
    int pauses = Sent("click_pause");
    PressBack();
    EXPECT_EQ(Sent("click_pause"), pauses + 1);
    ASSERT_TRUE(Opened("PausePopup"));
    EXPECT_TRUE(IsPaused());
    ASSERT_TRUE(harness->Tap("PausePopupClose"));
    EXPECT_FALSE(IsPaused());
    harness->StepSeconds(0.3);
    EXPECT_FALSE(IsOpen("PausePopup"));
  }
};

TEST_F(SetUpBackKeyFlowTest, TheBackKeyDuringTheSetUpDoesNothingAndTheLevelPlaysOn) {
  for (const auto& boosters : BoosterRounds) {
    SCOPED_TRACE(boosters.name);
    Start(6);
    Choose(boosters);
    PlayFromTheMenu();
    PressBackThroughTheSetUp();
    EXPECT_EQ(Sent("use_time_boost"), boosters.extraTime ? 1 : 0);
    EXPECT_EQ(Sent("use_magnet"), boosters.magnet ? 1 : 0);
    int left = Timer().LevelTime();
    harness->StepSeconds(2.1);
    EXPECT_LT(Timer().LevelTime(), left) << "the countdown runs";
    PauseAndResume();
    int inRack = RackCount();
    ASSERT_TRUE(SendOne(Toys::ToyPool::Instance()->Kinds().front().first));
    EXPECT_EQ(RackCount(), inRack + 1) << "the board takes taps";
  }
}

TEST_F(SetUpBackKeyFlowTest, TenWonLevelsInARowWithTheBackKeyPressedThroughEachSetUp) {
  constexpr int FirstLevel = 17;  // past the last unlock level
  Start(FirstLevel);
  Asset<InAppReview::RateUs>("RateUs").SetIsAlreadyRateUs(true);  // no rate-us on the eighth levels
  Choose(BoosterRounds[0]);
  PlayFromTheMenu();
  for (int won = 0; won < 10; ++won) {
    SCOPED_TRACE("level " + std::to_string(FirstLevel + won));
    PressBackThroughTheSetUp();
    PauseAndResume();
    ClearTheBoard();
    // No chest or piggy-bank offer between the claim and the booster popup.
    for (const char* chest : {"StarChest", "LevelChest", "PiggyBank"}) Asset<Economy::Chest>(chest).SetAmount(0);
    ASSERT_TRUE(harness->TapWhenShown("ClaimStarPopupClaim", 1200));
    Choose(BoosterRounds[(won + 1) % 4]);
    ASSERT_TRUE(harness->TapWhenShown("PowerUpChoicePopupInGamePlay"));
    if (HasFailure()) return;
  }
  EXPECT_EQ(Asset<Levels::LevelProgress>("LevelProgress").CurrentLevel(), FirstLevel + 10);
  PressBackThroughTheSetUp();
}

// Once the last kind stands in the rack the win is on its way: neither the
// back key nor the pause button pauses, and the win's popups lead on.
TEST_F(SetUpBackKeyFlowTest, TheBackKeyAndThePauseButtonDoNothingWhileTheLastKindMerges) {
  Start(17);  // past the last unlock level
  Choose(BoosterRounds[0]);
  PlayFromTheMenu();
  WaitForToys();
  BoardTaps::ClearKinds(*harness, 1);
  auto& pool = *Toys::ToyPool::Instance();
  ASSERT_EQ(pool.Kinds().size(), 1u);
  const std::string last = pool.Kinds().begin()->first;
  for (int taps = 0; taps < 3 && pool.AnyToyOnTheBoard(); ++taps) ASSERT_TRUE(SendOne(last));
  int pauses = Sent("click_pause");
  int pressed = 0;
  for (int frame = 0; frame < 1200 && !pool.IsPoolFinished(); ++frame) {
    if (pool.AnyToyOnTheBoard()) {
      harness->StepFrames(1);
      continue;
    }
    PressBack();
    if (Shown("PauseButton")) (void)harness->Tap("PauseButton");
    ++pressed;
  }
  EXPECT_GT(pressed, 0) << "the last kind never stood in the rack";
  EXPECT_EQ(Sent("click_pause"), pauses);
  EXPECT_FALSE(IsOpen("PausePopup"));
  for (const char* chest : {"StarChest", "LevelChest", "PiggyBank"}) Asset<Economy::Chest>(chest).SetAmount(0);
  ASSERT_TRUE(harness->TapWhenShown("ClaimStarPopupClaim", 1200));
  ASSERT_TRUE(harness->TapWhenShown("PowerUpChoicePopupInGamePlay"));
  EXPECT_EQ(Asset<Levels::LevelProgress>("LevelProgress").CurrentLevel(), 18);
}

}  // namespace
}  // namespace Vessik::Testing
