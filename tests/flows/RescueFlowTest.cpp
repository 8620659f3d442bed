// The popups that interrupt a level, as a player meets them: the time's-up
// offers, the out-of-boxes offers with their layout and countdown, and the
// fail popup's replay with and without a life.
#include <gtest/gtest.h>

#include <cmath>

#include "InLevelFixture.h"
#include "economy/AdsManager.h"
#include "economy/FreeLifeLog.h"
#include "economy/Resource.h"
#include "economy/UnlimitedLives.h"
#include "economy/WatchedRewardedAdsForAdditionalTimeLog.h"
#include "foundation/SaveDataLogger.h"
#include "platform/engine/Clock.h"
#include "ui/OutOfBoxesRewardedAdLog.h"
#include "ui/TimeIsUpShopController.h"

namespace Vessik::Testing {
namespace {

// Each test starts a level, brings about the interruption by running the timer out or filling the
// rack, and then answers the popup by tapping its buttons. The outcome is read from the pause
// state, the timer, the rack, the stored resources and the analytics events. Which offers a popup
// shows depends on stored logs, such as the allowance counter, so tests set these before the popup
// opens or earn them by watching a video. A test that watches a video first names the popup's
// loading circle in circle, which WatchVideo waits on.
class RescueFlowTest : public InLevelFixture {
 protected:
  // The countdown runs out: the time's-up popup opens with the game paused.
  void RunOutOfTime() {
    // One second is left on the clock, so the time runs out through the game's own countdown and
    // opens the popup as in play.
    Timer().SetLevelTime(1);
    ASSERT_TRUE(harness->StepUntil([&] { return Levels::LevelTimeManager::IsTimeFinished(); }, 120));
    ASSERT_TRUE(Opened("TimeIsUpPopup"));
    ASSERT_TRUE(IsPaused());
  }
  // Seven kinds in the seven slots: the out-of-boxes popup opens with the game paused.
  void FillTheRack() {
    ASSERT_TRUE(SendKinds(7));
    ASSERT_TRUE(harness->StepUntil([&] { return IsOpen("OutOfBoxPopup"); }, 120));
    ASSERT_TRUE(Opened("OutOfBoxPopup"));
    ASSERT_TRUE(IsPaused());
  }
  // Replay through the pause popup and the in-level booster popup.
  void Restart() {
    // Each tap waits for the popup opened by the one before, since the next button belongs to that
    // popup.
    ASSERT_TRUE(harness->Tap("PauseButton"));
    ASSERT_TRUE(Opened("PausePopup"));
    ASSERT_TRUE(harness->Tap("PausePopupReplay"));
    ASSERT_TRUE(Opened("SecondThoughtPopup"));
    ASSERT_TRUE(harness->Tap("SecondThoughtPopupConfirm"));
    ASSERT_TRUE(Opened("PowerUpChoicePopupInGame"));
    ASSERT_TRUE(harness->Tap("PowerUpChoicePopupInGamePlay"));
    WaitForToys();
  }
  // Live toys that are neither in the rack nor on their way into it.
  int OnTheBoard() {
    int count = 0;
    for (const auto& [id, toys] : Toys::ToyPool::Instance()->Kinds()) {
      for (const auto& toy : toys) {
        // Empty handles in the pool and objects without a picker are skipped. A toy counts as gone
        // from the board as soon as isInSlot is set.
        auto* picker = toy ? toy->Get<Tavolin::ToyPicker>() : nullptr;
        count += picker && !picker->isInSlot ? 1 : 0;
      }
    }
    return count;
  }
  // The video is over when the circle is hidden again. Callers first check that the circle is
  // shown, because with a circle not yet visible this would return at once.
  void WatchVideo() { ASSERT_TRUE(harness->StepUntil([&] { return !Shown(circle); }, 600)); }
  Economy::WatchedRewardedAdsForAdditionalTimeLog& Allowance() {
    return Asset<Economy::WatchedRewardedAdsForAdditionalTimeLog>("WatchedRewardedAdsForAdditionalTimeLog");
  }

  std::string circle;  // the loading circle of the popup at hand
};

TEST_F(RescueFlowTest, TheFirstTimeUpOffersOnlyTheVideoForTimeWhichResumesWithSixtySeconds) {
  Start(2);
  Play();
  RunOutOfTime();
  // The allowance counter is still 0 here, which leaves the free video as the only offer.
  EXPECT_TRUE(Shown("TimeIsUpPopupWatchForTime"));
  EXPECT_FALSE(Shown("TimeIsUpPopupBuyTime"));
  EXPECT_FALSE(Shown("TimeIsUpPopupWatchForGold"));

  circle = "TimeIsUpPopupLoadingCircle";
  ASSERT_TRUE(harness->Tap("TimeIsUpPopupWatchForTime"));
  EXPECT_TRUE(Shown(circle));
  WatchVideo();
  EXPECT_EQ(Timer().LevelTime(), 60);
  EXPECT_FALSE(IsPaused());
  EXPECT_EQ(Sent("daily_60_seconds"), 1);
  EXPECT_EQ(Allowance().Counter(), 1);
  // The game resumes at once, but the popup is given 0.3 seconds to close before it is expected to
  // be gone.
  harness->StepSeconds(0.3);
  EXPECT_FALSE(IsOpen("TimeIsUpPopup"));

  // The allowance is spent: time for gold, and gold for a video.
  RunOutOfTime();
  // The counter went to 1 with the first video, so the second time-up in the same level swaps the
  // offers.
  EXPECT_FALSE(Shown("TimeIsUpPopupWatchForTime"));
  EXPECT_TRUE(Shown("TimeIsUpPopupBuyTime"));
  EXPECT_TRUE(Shown("TimeIsUpPopupWatchForGold"));
}

TEST_F(RescueFlowTest, AVideoForTimeLeftUnwatchedOnlyHidesItsCircle) {
  Start(2);
  Play();
  // The video will end without earning its reward. The circle still disappears, so WatchVideo
  // returns the same way as after a full view.
  Asset<Engine::Services::SandboxAdSettings>(Engine::Services::SandboxAdSettings::AssetName).videoWatchedToEnd = false;
  RunOutOfTime();
  circle = "TimeIsUpPopupLoadingCircle";
  ASSERT_TRUE(harness->Tap("TimeIsUpPopupWatchForTime"));
  EXPECT_TRUE(Shown(circle));
  WatchVideo();
  EXPECT_TRUE(IsOpen("TimeIsUpPopup"));
  EXPECT_TRUE(IsPaused());
  EXPECT_EQ(Timer().LevelTime(), 0);
  // An unfinished video does not use up the allowance, so the offer is not lost.
  EXPECT_EQ(Allowance().Counter(), 0);
}

TEST_F(RescueFlowTest, TimeIsBoughtWithExactlyItsPriceAndNotWithLess) {
  Start(2);
  auto& gold = Asset<Economy::Resource>("Gold");
  Play();
  // Has the effect of a video already watched, so that the popup offers time for gold.
  Allowance().SetCounter(1);
  gold.SetAmount(99);
  RunOutOfTime();
  EXPECT_FALSE(Interactable("TimeIsUpPopupBuyTime"));
  // The button cannot be tapped now, so the purchase is called directly; it has to refuse on its
  // own and not rely on the button being disabled.
  PopupOf("TimeIsUpPopup")->Owner().Get<UI::TimeIsUpShopController>()->BuySixtySeconds();
  EXPECT_TRUE(IsOpen("TimeIsUpPopup")) << "short of gold, the popup stays";
  EXPECT_EQ(gold.Amount(), 99);

  // Exactly the price: 99 was one short, and 100 buys the time and leaves 0. The open popup's
  // button has to follow the new amount.
  gold.SetAmount(100);
  EXPECT_TRUE(Interactable("TimeIsUpPopupBuyTime"));
  ASSERT_TRUE(harness->Tap("TimeIsUpPopupBuyTime"));
  EXPECT_EQ(gold.Amount(), 0);
  EXPECT_EQ(Timer().LevelTime(), 60);
  EXPECT_FALSE(IsPaused());
  EXPECT_EQ(Sent("rew_extra_time"), 1);
  harness->StepSeconds(0.3);
  EXPECT_FALSE(IsOpen("TimeIsUpPopup"));
}

TEST_F(RescueFlowTest, TheGoldVideoOfTheTimeUpPopupPaysItsAmount) {
  Start(2);
  auto& gold = Asset<Economy::Resource>("Gold");
  Play();
  Allowance().SetCounter(1);
  // Starting from nothing makes the final amount equal the reward of 10.
  gold.SetAmount(0);
  RunOutOfTime();
  circle = "TimeIsUpPopupLoadingCircle";
  ASSERT_TRUE(harness->Tap("TimeIsUpPopupWatchForGold"));
  EXPECT_TRUE(Shown(circle));
  WatchVideo();
  EXPECT_EQ(gold.Amount(), 10);
  EXPECT_EQ(Sent("rew_coin"), 1);
  // Looks the coin up by name on each call, so the same check serves while the coins fly and after
  // they are gone.
  auto coins = [&] { return Engine::FindNamed("TimeIsUpPopupCoin(Clone)") != nullptr; };
  EXPECT_TRUE(coins()) << "the coins fly inside the popup";
  harness->StepSeconds(1.3);
  EXPECT_FALSE(coins());
  // Gold alone buys no time, so the popup stays open and the game paused until the player chooses
  // again.
  EXPECT_TRUE(IsOpen("TimeIsUpPopup"));
  EXPECT_TRUE(IsPaused());
}

TEST_F(RescueFlowTest, TheOutOfBoxesPopupFavoursTheVideoThenGoldForEightHoursAfterAClearByVideo) {
  Start(5);
  Play();
  FillTheRack();
  EXPECT_TRUE(Shown("OutOfBoxPopupAdFocused"));
  EXPECT_TRUE(Shown("OutOfBoxPopupAdMark"));
  EXPECT_TRUE(Shown("OutOfBoxPopupGoldUnfocused"));
  EXPECT_FALSE(Shown("OutOfBoxPopupGoldFocused"));
  EXPECT_FALSE(Shown("OutOfBoxPopupCountdown")) << "with the video first there is nothing to count down to";

  circle = "OutOfBoxPopupLoadingCircle";
  ASSERT_TRUE(harness->Tap("OutOfBoxPopupAdFocused"));
  EXPECT_TRUE(Shown(circle));
  // Counted while the seven toys are still in the rack. After the clearing the same number must
  // lie on the board, which shows that the toys were moved and not destroyed.
  int toys = LiveToys();
  WatchVideo();
  Engine::DateTime cleared = Engine::Clock::NowUtc();
  EXPECT_EQ(RackCount(), 0);
  EXPECT_EQ(OnTheBoard(), toys);
  EXPECT_FALSE(IsPaused());
  EXPECT_TRUE(Ads::AdsManager::Instance()->isBannerShowed());
  EXPECT_EQ(Sent("rew_clean_all_box"), 1);
  auto& log = Asset<UI::OutOfBoxesRewardedAdLog>("OutOfBoxesRewardedAdLog");
  // The reward time is compared within a second, as the clock is read only after the wait for the
  // video has returned.
  EXPECT_LT(std::abs((log.LastRewardGivenTime() - cleared).TotalSeconds()), 1.0);
  harness->StepSeconds(0.3);
  EXPECT_FALSE(IsOpen("OutOfBoxPopup"));

  // The replay empties the rack but keeps the stored reward time, so the second popup puts gold
  // first.
  Restart();
  FillTheRack();
  EXPECT_FALSE(Shown("OutOfBoxPopupAdFocused"));
  EXPECT_FALSE(Shown("OutOfBoxPopupAdMark"));
  EXPECT_TRUE(Shown("OutOfBoxPopupGoldFocused"));
  EXPECT_TRUE(Shown("OutOfBoxPopupAdUnfocused"));
  // The label at one second after the reward, then past the eight hours.
  // (refreshed every 0.5 s, so the last write falls within a second of the reward)
  harness->MoveClock(-(Engine::Clock::NowUtc() - log.LastRewardGivenTime()).TotalSeconds() + 0.4);
  // The clock stands 0.4 seconds after the reward, and this step takes it to 1.0. A refresh at
  // 0.8, for example, leaves 28799.2 seconds, shown as 07:59:59.
  harness->StepSeconds(0.6);
  EXPECT_EQ(TextOf("OutOfBoxPopupCountdown"), "07:59:59");
  // 480 * 60 is 28800 seconds, the whole eight hours, so the countdown is past its end and has to
  // stop at zero instead of going negative.
  harness->MoveClock(480 * 60);
  harness->StepSeconds(0.6);
  EXPECT_EQ(TextOf("OutOfBoxPopupCountdown"), "00:00:00");
}

TEST_F(RescueFlowTest, ClearingTheRackForGoldPaysItsPriceEmptiesTheRackAndResumes) {
  Start(5);
  auto& gold = Asset<Economy::Resource>("Gold");
  gold.SetAmount(150);
  Play();
  FillTheRack();
  int toys = LiveToys();
  // With no earlier clearing by video, gold is the unfocused choice, yet it can be bought all the
  // same: 150 less the price of 100 leaves 50.
  ASSERT_TRUE(harness->Tap("OutOfBoxPopupGoldUnfocused"));
  EXPECT_EQ(gold.Amount(), 50);
  EXPECT_EQ(RackCount(), 0);
  EXPECT_EQ(OnTheBoard(), toys) << "every rack toy is back on the board";
  EXPECT_FALSE(IsPaused());
  EXPECT_TRUE(Ads::AdsManager::Instance()->isBannerShowed());
  harness->StepSeconds(0.3);
  EXPECT_FALSE(IsOpen("OutOfBoxPopup"));
}

TEST_F(RescueFlowTest, GivingUpOpensTheFailPopupWhoseReplayTakesALifeAndRestarts) {
  Start(2);
  Play();
  auto& lives = Asset<Economy::Resource>("Lives");
  // The starting number of lives is not fixed by the test, so the replay is checked against this
  // value.
  int before = lives.Amount();
  RunOutOfTime();
  ASSERT_TRUE(harness->Tap("TimeIsUpPopupClose"));
  ASSERT_TRUE(Opened("FailedPopup"));
  // The level number in the event is padded to three digits, so level 2 reads level002.
  EXPECT_EQ(Sent("fail_level002:time_is_up"), 1);

  ASSERT_TRUE(harness->Tap("FailedPopupReplay"));
  EXPECT_EQ(lives.Amount(), before - 1);
  EXPECT_EQ(Sent("click_restart"), 1);
  ASSERT_TRUE(Opened("PowerUpChoicePopupInGame"));
  EXPECT_FALSE(IsOpen("FailedPopup"));
  ASSERT_TRUE(harness->Tap("PowerUpChoicePopupInGamePlay"));
  WaitForToys();
  EXPECT_FALSE(IsPaused());
  // More than the 60 seconds a rescue grants, so the replay began with the level's own time.
  EXPECT_GT(Timer().LevelTime(), 60);
}

TEST_F(RescueFlowTest, ReplayWithoutALifeOffersLivesAndDecliningGoesHome) {
  Start(2);
  Play();
  Asset<Economy::FreeLifeLog>("FreeLifeLog").SetLastLifeConsumedDateTime(Engine::Clock::NowUtc());
  Asset<Economy::Resource>("Lives").SetAmount(0);
  RunOutOfTime();
  ASSERT_TRUE(harness->Tap("TimeIsUpPopupClose"));
  ASSERT_TRUE(Opened("FailedPopup"));
  ASSERT_TRUE(harness->Tap("FailedPopupReplay"));
  ASSERT_TRUE(Opened("LifePopupExtended"));
  EXPECT_FALSE(IsOpen("FailedPopup"));
  // No replay took place, so no restart is reported; only the way home is, further down.
  EXPECT_EQ(Sent("click_restart"), 0);

  ASSERT_TRUE(harness->Tap("LifePopupExtendedClose"));
  // Both conditions are needed, as the menu being loaded does not show that the game scene has
  // gone.
  ASSERT_TRUE(harness->StepUntil([&] { return game().Scenes().FindByName("mainMenuTavolin") && !game().Scenes().FindByName("game"); }));
  EXPECT_FALSE(IsPaused());
  EXPECT_EQ(Sent("click_home"), 1);
}

TEST_F(RescueFlowTest, UnlimitedLivesReplayWithNoLifeLeft) {
  Start(2);
  Play();
  Asset<Economy::FreeLifeLog>("FreeLifeLog").SetLastLifeConsumedDateTime(Engine::Clock::NowUtc());
  Asset<Economy::Resource>("Lives").SetAmount(0);
  // Added while the count is 0, so the replay can go ahead only on the strength of the unlimited
  // lives.
  Asset<Economy::UnlimitedLives>("UnlimitedLives").AddUnlimitedLives(3600);
  RunOutOfTime();
  ASSERT_TRUE(harness->Tap("TimeIsUpPopupClose"));
  ASSERT_TRUE(Opened("FailedPopup"));
  ASSERT_TRUE(harness->Tap("FailedPopupReplay"));
  ASSERT_TRUE(Opened("PowerUpChoicePopupInGame"));
  EXPECT_FALSE(IsOpen("LifePopupExtended"));
  // The replay takes no life, so the count stays at 0 and does not go below it.
  EXPECT_EQ(Asset<Economy::Resource>("Lives").Amount(), 0);
  EXPECT_EQ(Sent("click_restart"), 1);
}

}  // namespace
}  // namespace Vessik::Testing
