// The lives and chest screens as a player reaches them by taps: the menu's
// add-life button and its life popup (a full set for gold, a life for a
// video), the out-of-lives popup of a failed level, the time to the next
// life and the unlimited-lives banner; the menu's chest bars and each chest's
// popups, in the menu and after a won level.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "InLevelFixture.h"
#include "economy/AdsManager.h"
#include "economy/Chest.h"
#include "economy/FreeLifeLog.h"
#include "economy/PowerUp.h"
#include "economy/Resource.h"
#include "economy/UnlimitedLives.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Random.h"
#include "ui/ChestOpenPopupController.h"
#include "ui/UnlimitedLivesAreaController.h"

namespace Vessik::Testing {
namespace {

class LivesAndChestsFlowTest : public InLevelFixture {
 protected:
  Economy::Resource& Lives() { return Asset<Economy::Resource>("Lives"); }
  Economy::Resource& Gold() { return Asset<Economy::Resource>("Gold"); }
  Economy::Chest& Chest(const std::string& name) { return Asset<Economy::Chest>(name); }
  // `lives` of 5, the last one taken `secondsAgo` seconds ago; the lives
  // manager recomputes its countdown at once.
  void SetLives(int lives, double secondsAgo = 0) {
    Asset<Economy::FreeLifeLog>("FreeLifeLog")
        .SetLastLifeConsumedDateTime(Engine::Clock::NowUtc().AddTicks(
            -static_cast<std::int64_t>(secondsAgo * Engine::TimeSpan::TicksPerSecond)));
    Lives().SetAmount(lives);
    harness->StepFrames(1);
  }
  void Fill(Economy::Chest& chest) { chest.SetAmount(chest.Target()); }
  UI::ChestOpenPopupController& ChestPopup(const std::string& kind) {
    return *PopupOf(kind + "OpenPopup")->Owner().Get<UI::ChestOpenPopupController>();
  }
  bool InMenu() { return game().Scenes().FindByName("mainMenuTavolin") && !game().Scenes().FindByName("game"); }
  int PowerUpStock() {
    int stock = 0;
    for (const char* name : {"HintPowerUp", "FreezeTimePowerUp", "MagnetPowerUp", "ExtraTimePowerUp"}) {
      stock += Asset<Economy::PowerUp>(name).Count();
    }
    return stock;
  }
  // The claim popup of `kind` shows the reward its open popup drew; the claim pays it.
  void OpenAndClaim(const std::string& kind) {
    ASSERT_TRUE(harness->TapWhenShown(kind + "OpenPopupOpen"));
    ASSERT_TRUE(Opened(kind + "ClaimPopup"));
    auto& drawn = ChestPopup(kind);
    ASSERT_NE(drawn.RewardPowerUp(), nullptr);
    EXPECT_EQ(TextOf(kind + "ClaimPopupGoldCount"), std::to_string(drawn.GoldRewardCount()));
    EXPECT_EQ(TextOf(kind + "ClaimPopupPowerUpCount"), std::to_string(drawn.PowerUpRewardCount()));
    goldDrawn = drawn.GoldRewardCount();
    const Economy::PowerUp& powerUp = *drawn.RewardPowerUp();
    stockBefore = powerUp.Count();
    int gold = Gold().Amount();
    ASSERT_TRUE(harness->Tap(kind + "ClaimPopupClaim"));
    EXPECT_EQ(Gold().Amount(), gold + goldDrawn);
    EXPECT_EQ(powerUp.Count(), stockBefore + drawn.PowerUpRewardCount());
  }

  int goldDrawn = 0;
  int stockBefore = 0;
};

struct FullLivesCase {
  int gold;
  bool bought;
};

// At 4 of 5 a full set for 125 gold fills to 5 and charges the whole price;
// with 100 the button does not take the tap. The popup closes either way and
// the menu goes on.
TEST_F(LivesAndChestsFlowTest, TheAddLifeButtonsPopupSellsAFullSetOnlyToAPlayerWithTheGold) {
  for (const FullLivesCase c : {FullLivesCase{200, true}, FullLivesCase{100, false}}) {
    SCOPED_TRACE(c.gold);
    Start(5);
    SetLives(4, 600);
    Gold().SetAmount(c.gold);
    ASSERT_TRUE(harness->Tap("AddLifeButton"));
    ASSERT_TRUE(Opened("LifePopup"));
    EXPECT_EQ(Sent("add_live_button"), 1);
    EXPECT_EQ(TextOf("LifePopupBuyFullLivesCost"), "125");
    EXPECT_EQ(Interactable("LifePopupBuyFullLives"), c.bought);
    Engine::DateTime clock = Asset<Economy::FreeLifeLog>("FreeLifeLog").LastLifeConsumedDateTime();
    ASSERT_TRUE(harness->Tap("LifePopupBuyFullLives"));
    if (!c.bought) {
      ASSERT_TRUE(harness->Tap("LifePopupClose"));
    }
    harness->StepSeconds(0.5);
    EXPECT_FALSE(IsOpen("LifePopup"));
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(Lives().Amount(), c.bought ? 5 : 4);
    EXPECT_EQ(Gold().Amount(), c.bought ? 75 : 100);
    EXPECT_EQ(Sent("get_5_lives"), c.bought ? 1 : 0);
    EXPECT_EQ(Asset<Economy::FreeLifeLog>("FreeLifeLog").LastLifeConsumedDateTime() == clock, !c.bought);
    if (c.bought) {
      EXPECT_EQ(TextOf("LifeRemainingTime"), "FULL");
    }
    EXPECT_EQ(Interactable("AddLifeButton"), !c.bought);
    ASSERT_TRUE(harness->Tap("PlayButton"));
    EXPECT_TRUE(Opened("PowerUpChoicePopupPreGame"));
  }
}

// Out of lives, the fail popup's replay opens the out-of-lives popup; a full
// set bought there closes it first and then restarts once: a life taken, the
// game paused under the booster popup, the countdown standing still.
TEST_F(LivesAndChestsFlowTest, AFullSetBoughtAfterAFailedLevelRestartsItOnceThroughThePausedBoosterPopup) {
  Start(2);
  Play();
  SetLives(0);
  Gold().SetAmount(200);
  Timer().SetLevelTime(1);
  ASSERT_TRUE(harness->StepUntil([&] { return Levels::LevelTimeManager::IsTimeFinished(); }, 120));
  ASSERT_TRUE(harness->TapWhenShown("TimeIsUpPopupClose"));
  ASSERT_TRUE(harness->TapWhenShown("FailedPopupReplay"));
  ASSERT_TRUE(Opened("LifePopupExtended"));
  int restarts = 0;
  Engine::Object listener;
  auto heard = PopupOf("PowerUpChoicePopupInGame")->PopupShownStart.Subscribe(listener, [&] { ++restarts; });

  ASSERT_TRUE(harness->Tap("LifePopupExtendedBuyFullLives"));
  EXPECT_EQ(Lives().Amount(), 4);
  EXPECT_EQ(Gold().Amount(), 75);
  ASSERT_TRUE(Opened("PowerUpChoicePopupInGame"));
  EXPECT_FALSE(IsOpen("LifePopupExtended"));
  EXPECT_TRUE(IsPaused());
  int secondsLeft = Timer().LevelTime();
  harness->StepSeconds(3);
  EXPECT_EQ(Timer().LevelTime(), secondsLeft);
  EXPECT_EQ(restarts, 1);
  ASSERT_TRUE(harness->Tap("PowerUpChoicePopupInGamePlay"));
  WaitForToys();
  EXPECT_FALSE(IsPaused());
  EXPECT_EQ(Lives().Amount(), 4);
}

struct LifeVideoCase {
  bool watched;
  int lives;
  bool open;
};

// A video watched to its end gives one life and closes the popup; one closed
// early only hides the loading circle and the popup stays.
TEST_F(LivesAndChestsFlowTest, TheLifeVideoGivesALifeAndClosesThePopupOrOnFailureOnlyHidesItsCircle) {
  for (const LifeVideoCase c : {LifeVideoCase{true, 4, false}, LifeVideoCase{false, 3, true}}) {
    SCOPED_TRACE(c.watched ? "watched" : "closed early");
    Start(5);
    Asset<Engine::Services::SandboxAdSettings>(Engine::Services::SandboxAdSettings::AssetName).videoWatchedToEnd = c.watched;
    SetLives(3, 60);
    ASSERT_TRUE(harness->Tap("AddLifeButton"));
    ASSERT_TRUE(Opened("LifePopup"));
    ASSERT_TRUE(harness->Tap("LifePopupVideo"));
    EXPECT_TRUE(Shown("LifePopupLoadingCircle"));
    ASSERT_TRUE(harness->StepUntil([&] { return !Shown("LifePopupLoadingCircle"); }, 900));
    harness->StepSeconds(0.5);
    EXPECT_EQ(Lives().Amount(), c.lives);
    EXPECT_EQ(Sent("rew_extra_life"), c.watched ? 1 : 0);
    EXPECT_EQ(IsOpen("LifePopup"), c.open);
    EXPECT_FALSE(IsPaused());
  }
}

// A video still playing when the player closes the popup and goes on into a
// level pays its life there, and restarts nothing; a second tap while it
// plays asks for no second video.
TEST_F(LivesAndChestsFlowTest, ALifeVideoPaidAfterThePopupClosedGivesItsLifeAndLeavesTheLevelAlone) {
  Start(5);
  SetLives(3, 60);
  ASSERT_TRUE(harness->Tap("AddLifeButton"));
  ASSERT_TRUE(Opened("LifePopup"));
  ASSERT_TRUE(harness->Tap("LifePopupVideo"));
  ASSERT_TRUE(harness->Tap("LifePopupVideo"));
  EXPECT_EQ(harness->logs().Count(Engine::LogLevel::Info, "ShowVideoAds home_extralife_rewarded"), 1);
  ASSERT_TRUE(harness->Tap("LifePopupClose"));
  harness->StepSeconds(0.3);
  ASSERT_TRUE(harness->Tap("PlayButton"));
  ASSERT_TRUE(harness->TapWhenShown("PowerUpChoicePopupPreGamePlay"));
  ASSERT_TRUE(harness->StepUntil([&] { return Sent("rew_extra_life") == 1; }, 900));
  EXPECT_EQ(Lives().Amount(), 3);
  WaitForToys();
  harness->StepSeconds(1);
  EXPECT_FALSE(IsOpen("PowerUpChoicePopupInGame"));
  EXPECT_FALSE(IsPaused());
  EXPECT_EQ(Lives().Amount(), 3);
}

// Out of lives the menu's play opens the out-of-lives popup, whose video
// brings a life and whose play then goes on to the booster popup.
TEST_F(LivesAndChestsFlowTest, OutOfLivesTheMenusPlayOffersLivesAndAWatchedVideoLeadsOnToTheBoosterPopup) {
  Start(2);
  SetLives(0);
  Gold().SetAmount(200);
  ASSERT_TRUE(harness->Tap("PlayButton"));
  ASSERT_TRUE(Opened("LifePopupExtended"));
  EXPECT_TRUE(Interactable("LifePopupExtendedBuyFullLives"));
  EXPECT_TRUE(Interactable("LifePopupExtendedVideo"));
  ASSERT_TRUE(harness->Tap("LifePopupExtendedVideo"));
  ASSERT_TRUE(harness->StepUntil([&] { return Lives().Amount() == 1; }, 900));
  harness->StepSeconds(0.5);
  EXPECT_FALSE(IsOpen("LifePopupExtended"));
  EXPECT_FALSE(IsPaused());
  ASSERT_TRUE(harness->Tap("PlayButton"));
  EXPECT_TRUE(Opened("PowerUpChoicePopupPreGame"));
}

TEST_F(LivesAndChestsFlowTest, TheTopRowShowsFullOrTheMinutesToTheNextLifeAndOffersALifeOnlyWhenShort) {
  Start(5);
  SetLives(5);
  EXPECT_EQ(TextOf("LifeRemainingTime"), "FULL");
  EXPECT_FALSE(Interactable("AddLifeButton"));
  EXPECT_FALSE(Shown("AddLifeButtonIcon"));
  ASSERT_TRUE(harness->Tap("AddLifeButton"));
  harness->StepSeconds(0.3);
  EXPECT_FALSE(IsOpen("LifePopup"));

  SetLives(4, 30 * 60 - (12 * 60 + 34.5));
  EXPECT_EQ(TextOf("LifeRemainingTime"), "12:34");
  EXPECT_TRUE(Interactable("AddLifeButton"));
  EXPECT_TRUE(Shown("AddLifeButtonIcon"));
  SetLives(0, 60);
  ASSERT_TRUE(harness->Tap("AddLifeButton"));
  EXPECT_TRUE(Opened("LifePopupExtended"));
}

// An hour of unlimited lives shows "01:00:00" in place of the time to the
// next life and the add-life button, a second later "59:59"; at its end,
// brought 10 s near, the standard look comes back.
TEST_F(LivesAndChestsFlowTest, TheUnlimitedBannerCountsDownThePeriodAndGivesWayAtItsEnd) {
  Start(5);
  SetLives(3, 60);
  EXPECT_FALSE(Shown("UnlimitedLifeIcon"));
  Asset<Economy::UnlimitedLives>("UnlimitedLives").AddUnlimitedLives(3600);
  harness->StepFrames(2);
  EXPECT_TRUE(Shown("UnlimitedLifeIcon"));
  EXPECT_EQ(TextOf("UnlimitedLivesTime"), "01:00:00");
  EXPECT_FALSE(Shown("LifeRemainingTime"));
  EXPECT_FALSE(Shown("AddLifeButton"));
  harness->StepSeconds(1);
  EXPECT_EQ(TextOf("UnlimitedLivesTime"), "59:59");
  // The test action leaves 10 s.
  Named("LivesArea").Get<UI::UnlimitedLivesAreaController>()->MinimizeUnlimitedLivesTime();
  harness->StepSeconds(8.5);
  EXPECT_TRUE(Shown("UnlimitedLivesTime"));
  EXPECT_EQ(TextOf("UnlimitedLivesTime").substr(0, 4), "00:0");
  harness->StepSeconds(2);
  EXPECT_FALSE(Shown("UnlimitedLifeIcon"));
  EXPECT_FALSE(Shown("UnlimitedLivesTime"));
  EXPECT_TRUE(Shown("LifeRemainingTime"));
  EXPECT_TRUE(Shown("AddLifeButton"));
}

// A full level chest shows its bar's open button; its popup's open draws a
// reward, the claim pays it, the chest counts on from its surplus, the
// button hides and the menu stays. Opening again gives nothing.
TEST_F(LivesAndChestsFlowTest, AFullChestOpensFromItsBarInTheMenuAndItsClaimPaysOnce) {
  Start(5);
  auto& chest = Chest("LevelChest");
  EXPECT_FALSE(harness->Tap("LevelChestBarOpen"));
  chest.SetAmount(chest.Target() + 2);
  harness->StepFrames(1);
  EXPECT_EQ(TextOf("LevelChestBarText"), std::to_string(chest.Target() + 2) + "/" + std::to_string(chest.Target()));
  ASSERT_TRUE(harness->Tap("LevelChestBarOpen"));
  ASSERT_TRUE(Opened("LevelChestOpenPopup"));
  EXPECT_EQ(PopupOf("LevelChestOpenPopup")->Owner().Get<Engine::Widgets::Canvas>()->SortingOrder(), 99);
  EXPECT_EQ(TextOf("LevelChestOpenPopupAmount"), "12/10");
  ASSERT_NO_FATAL_FAILURE(OpenAndClaim("LevelChest"));
  EXPECT_EQ(TextOf("LevelChestOpenPopupAmount"), "2/10");
  EXPECT_EQ(Sent("open_level_chest"), 1);
  EXPECT_EQ(chest.Amount(), 2);
  harness->StepSeconds(0.5);
  EXPECT_FALSE(IsOpen("LevelChestClaimPopup"));
  EXPECT_TRUE(InMenu());
  int gold = Gold().Amount();
  ASSERT_TRUE(harness->Tap("LevelChestOpenPopupOpen"));
  harness->StepSeconds(0.3);
  EXPECT_FALSE(IsOpen("LevelChestClaimPopup"));
  EXPECT_EQ(Gold().Amount(), gold);
  ASSERT_TRUE(harness->Tap("LevelChestOpenPopupClose"));
  harness->StepSeconds(0.5);
  EXPECT_FALSE(IsOpen("LevelChestOpenPopup"));
  EXPECT_FALSE(harness->Tap("LevelChestBarOpen"));
  EXPECT_TRUE(harness->Tap("PlayButton"));
}

// After a won level a full chest's popup opens over the booster popup; its
// claim pays, opens the chest (the star chest's target climbs, the level
// chest's amount drops by its target) and leads to the menu with the banner
// hidden.
struct WonChestCase {
  const char* kind;
  const char* event;
  int targetStep;  // the target's growth on opening; 0: the amount drops by it
};

TEST_F(LivesAndChestsFlowTest, AFullChestAfterAWonLevelOpensItsPopupWhoseClaimPaysAndGoesToTheMenu) {
  for (const WonChestCase c : {WonChestCase{"StarChest", "open_star_chest", 200}, WonChestCase{"LevelChest", "open_level_chest", 0}}) {
    SCOPED_TRACE(c.kind);
    Start(17);
    Play();
    auto& chest = Chest(c.kind);
    Fill(chest);
    ClearTheBoard();
    ASSERT_TRUE(harness->TapWhenShown("ClaimStarPopupClaim", 1200));
    ASSERT_TRUE(Opened(std::string(c.kind) + "OpenPopup"));
    EXPECT_TRUE(IsOpen("PowerUpChoicePopupInGame"));
    int amount = chest.Amount(), target = chest.Target();
    ASSERT_NO_FATAL_FAILURE(OpenAndClaim(c.kind));
    EXPECT_EQ(Sent(c.event), 1);
    EXPECT_EQ(chest.Target(), target + c.targetStep);
    EXPECT_EQ(chest.Amount(), c.targetStep > 0 ? amount : amount - target);
    ASSERT_TRUE(harness->StepUntil([&] { return InMenu(); }, 600));
    EXPECT_FALSE(Ads::AdsManager::Instance()->isBannerShowed());
    EXPECT_FALSE(IsPaused());
    harness->StepSeconds(0.5);  // the booster popup of the level closes as the level goes
    EXPECT_FALSE(IsOpen("PowerUpChoicePopupInGame"));
    ASSERT_TRUE(harness->Tap("PlayButton"));
    EXPECT_TRUE(Opened("PowerUpChoicePopupPreGame"));
  }
}

// Seeded draws of the shipped popups stay inside their bounds, upper bounds
// excluded: never 5 power-ups nor 30 gold, and every listed power-up drawn.
TEST_F(LivesAndChestsFlowTest, SeededChestDrawsGiveTwoToFourPowerUpsAndTenToTwentyNineGold) {
  Start(5);
  for (const char* kind : {"StarChest", "LevelChest"}) {
    auto& popup = ChestPopup(kind);
    Engine::Random::Seed(26);
    std::set<int> counts, golds;
    std::set<const Economy::PowerUp*> drawn;
    for (int draw = 0; draw < 2000; ++draw) {
      popup.CalculateRewards();
      counts.insert(popup.PowerUpRewardCount());
      golds.insert(popup.GoldRewardCount());
      drawn.insert(popup.RewardPowerUp());
    }
    EXPECT_EQ(counts, (std::set<int>{2, 3, 4})) << kind;
    EXPECT_EQ(*golds.begin(), 10) << kind;
    EXPECT_EQ(*golds.rbegin(), 29) << kind;
    EXPECT_EQ(golds.size(), 20u) << kind;
    EXPECT_EQ(drawn.size(), popup.powerUps.size()) << kind;
  }
}

// A chest popup serving the piggy bank is refused at its claim, before
// anything is granted.
TEST_F(LivesAndChestsFlowTest, APiggyBankClaimedThroughAChestPopupIsRefusedBeforeAnythingIsGranted) {
  Start(5);
  Fill(Chest("StarChest"));
  harness->StepFrames(1);
  ASSERT_TRUE(harness->Tap("StarChestBarOpen"));
  ASSERT_TRUE(Opened("StarChestOpenPopup"));
  auto& piggy = Chest("PiggyBank");
  Fill(piggy);
  ChestPopup("StarChest").chest = &piggy;
  int gold = Gold().Amount(), stock = PowerUpStock();
  ASSERT_TRUE(harness->Tap("StarChestOpenPopupOpen"));
  ASSERT_TRUE(harness->TapWhenShown("StarChestClaimPopupClaim"));
  EXPECT_TRUE(harness->logs().Contains(Engine::LogLevel::Error, "chestType 3"));
  EXPECT_EQ(Gold().Amount(), gold);
  EXPECT_EQ(PowerUpStock(), stock);
  EXPECT_EQ(piggy.Amount(), piggy.Target());
}

// A popup with no power-ups to draw and a chest with a target of 0 are
// warnings naming them; neither opens, and the menu goes on.
TEST_F(LivesAndChestsFlowTest, AChestPopupWithoutPowerUpsAndAChestTargetOfZeroAreWarningsAndOpenNothing) {
  Start(5);
  auto& star = Chest("StarChest");
  Fill(star);
  harness->StepFrames(1);
  ChestPopup("StarChest").powerUps.clear();
  ASSERT_TRUE(harness->Tap("StarChestBarOpen"));
  ASSERT_TRUE(harness->TapWhenShown("StarChestOpenPopupOpen"));
  harness->StepSeconds(0.3);
  EXPECT_TRUE(harness->logs().Contains(Engine::LogLevel::Warning, "ChestOpenPopupController on StarChestOpenPopup has no power-ups"));
  EXPECT_FALSE(IsOpen("StarChestClaimPopup"));
  EXPECT_EQ(star.Amount(), star.Target());
  ASSERT_TRUE(harness->Tap("StarChestOpenPopupClose"));

  auto& level = Chest("LevelChest");
  level.SetAmount(3);
  level.WithTarget(0);
  harness->StepFrames(1);
  EXPECT_TRUE(harness->logs().Contains(Engine::LogLevel::Warning, "the chest LevelChest has a target of 0"));
  EXPECT_FALSE(harness->Tap("LevelChestBarOpen"));
  EXPECT_EQ(TextOf("LevelChestBarText"), "3/0");
  harness->StepSeconds(0.5);
  EXPECT_TRUE(harness->Tap("PlayButton"));
}

}  // namespace
}  // namespace Vessik::Testing
