// The head-up display as a player meets it in a level: the pause button and
// the back key with the pause popup's ways out, the countdown, the combo
// bar, the frost of the freeze, the loading overlay, the extra-time
// booster's animation and the power-up buttons.
#include <gtest/gtest.h>

#include <vector>

#include "InLevelFixture.h"
#include "economy/PowerUp.h"
#include "economy/Resource.h"
#include "economy/WatchedRewardedAdsForAdditionalTimeLog.h"
#include "foundation/SaveDataLogger.h"
#include "platform/ui/Image.h"

namespace Vessik::Testing {
namespace {

using HeadUpDisplayFlowTest = InLevelFixture;

TEST_F(HeadUpDisplayFlowTest, LevelOneHasNoPauseButtonOrCountdownAndTheBackKeyDoesNothing) {
  Start(1);
  Play();
  EXPECT_FALSE(Named("PauseButtonCanvas").Get<Engine::Widgets::Canvas>()->IsEnabled());
  EXPECT_FALSE(Named("LevelTimer").Get<Engine::Widgets::Text>()->IsEnabled());
  EXPECT_FALSE(Named("LevelTimerBackground").Get<Engine::Widgets::Image>()->IsEnabled());
  PressBack();
  // Gives a popup the time it would need to open, so that finding it closed means something.
  harness->StepSeconds(0.3);
  EXPECT_FALSE(IsPaused());
  EXPECT_FALSE(IsOpen("PausePopup"));
}

TEST_F(HeadUpDisplayFlowTest, TheBackKeyPausesOnceAndNeverDuringAFlightAndCloseResumes) {
  Start(2);
  Play();
  ASSERT_TRUE(Named("PauseButtonCanvas").Get<Engine::Widgets::Canvas>()->IsEnabled());
  // A baseline taken after Play, so the check below counts just what the pause adds, whatever the
  // way into the level has sent.
  int interstitials = Sent("Click_Inter");

  // SendOne returns two frames after the press, one for the touch and one for its release, so the
  // toy is still in the air for the checks that follow.
  ASSERT_TRUE(SendOne(Toys::ToyPool::Instance()->Kinds().front().first));
  EXPECT_FALSE(Interactable("PauseButton")) << "a toy flies to the rack";
  PressBack();
  EXPECT_FALSE(IsPaused());
  harness->StepSeconds(0.5);
  EXPECT_TRUE(Interactable("PauseButton"));

  PressBack();
  EXPECT_TRUE(IsPaused());
  ASSERT_TRUE(Opened("PausePopup"));
  EXPECT_EQ(PopupOf("PausePopup")->Owner().Get<Engine::Widgets::Canvas>()->SortingOrder(), 99);
  EXPECT_EQ(Sent("click_pause"), 1);
  EXPECT_EQ(Sent("Click_Inter"), interstitials + 1);
  // Pressing back again while paused must not count as a second pause.
  PressBack();
  EXPECT_EQ(Sent("click_pause"), 1);

  ASSERT_TRUE(harness->Tap("PausePopupClose"));
  // The pause is lifted by the tap itself, while the popup's canvas is given 0.3 seconds to close.
  // The two are therefore checked at different moments.
  EXPECT_FALSE(IsPaused());
  harness->StepSeconds(0.3);
  EXPECT_FALSE(IsOpen("PausePopup"));
}

TEST_F(HeadUpDisplayFlowTest, HomeFromThePausePopupDropsTheSavedBoardAndLoadsTheMenu) {
  Start(2);
  Play();
  ASSERT_TRUE(harness->Tap("PauseButton"));
  ASSERT_TRUE(Opened("PausePopup"));
  // Set by hand so that there is something to drop; without it the check for false after Home
  // could pass with nothing done.
  Asset<Core::SaveDataLogger>("SaveDataLogger").SetHaveSavedObjectData(true);
  ASSERT_TRUE(harness->Tap("PausePopupHome"));
  // Waits for the menu to be there and the level scene to be gone, since both can be loaded at
  // once during the change.
  ASSERT_TRUE(harness->StepUntil([&] { return game().Scenes().FindByName("mainMenuTavolin") && !game().Scenes().FindByName("game"); }));
  EXPECT_FALSE(Asset<Core::SaveDataLogger>("SaveDataLogger").HaveSavedObjectData());
  EXPECT_FALSE(IsPaused());
  EXPECT_EQ(Sent("click_home"), 1);
}

TEST_F(HeadUpDisplayFlowTest, ReplayFromThePausePopupAsksFirstThenTakesALifeAndRestartsThroughTheBoosterPopup) {
  Start(2);
  Play();
  auto& lives = Asset<Economy::Resource>("Lives");
  // Read after Play, which has already taken a life for this level. The drop of one below is thus
  // the replay's own charge.
  int before = lives.Amount();
  ASSERT_TRUE(harness->Tap("PauseButton"));
  ASSERT_TRUE(Opened("PausePopup"));
  ASSERT_TRUE(harness->Tap("PausePopupReplay"));
  ASSERT_TRUE(Opened("SecondThoughtPopup"));
  EXPECT_TRUE(IsPaused());
  EXPECT_FALSE(IsOpen("PausePopup"));

  ASSERT_TRUE(harness->Tap("SecondThoughtPopupConfirm"));
  EXPECT_EQ(lives.Amount(), before - 1);
  EXPECT_EQ(Sent("click_restart"), 1);
  ASSERT_TRUE(Opened("PowerUpChoicePopupInGame"));
  EXPECT_TRUE(IsPaused());
  EXPECT_FALSE(Shown("PowerUpChoicePopupInGameClose")) << "the life is spent: play is the way on";
  int restarts = 0;
  Engine::Object listener;
  // Subscribed just before the tap on play, so a restart raised by that tap is what gets counted.
  auto heard = Controller().LevelRestart.Subscribe(listener, [&] { ++restarts; });
  ASSERT_TRUE(harness->Tap("PowerUpChoicePopupInGamePlay"));
  EXPECT_EQ(restarts, 1);
  EXPECT_FALSE(IsPaused());
  WaitForToys();
  harness->StepSeconds(0.3);
  EXPECT_FALSE(IsOpen("PowerUpChoicePopupInGame"));
}

TEST_F(HeadUpDisplayFlowTest, DecliningTheReplayComesBackToThePausePopupStillPaused) {
  Start(2);
  Play();
  // Taken once the level's own life is spent; declining must leave exactly this amount.
  int lives = Asset<Economy::Resource>("Lives").Amount();
  ASSERT_TRUE(harness->Tap("PauseButton"));
  ASSERT_TRUE(Opened("PausePopup"));
  ASSERT_TRUE(harness->Tap("PausePopupReplay"));
  ASSERT_TRUE(Opened("SecondThoughtPopup"));
  ASSERT_TRUE(harness->Tap("SecondThoughtPopupReject"));
  ASSERT_TRUE(Opened("PausePopup"));
  EXPECT_TRUE(IsPaused());
  EXPECT_EQ(Asset<Economy::Resource>("Lives").Amount(), lives);
  EXPECT_EQ(Sent("click_restart"), 0);
}

TEST_F(HeadUpDisplayFlowTest, TheCountdownShowsMinutesAndSecondsAndTheComboBarCountsMergesWithAPopOnGameTime) {
  Start(2);
  Play();
  // 75 seconds are one minute and 15 seconds. Stepping 1.05 seconds then crosses one whole second
  // and not a second one, which gives 01:14.
  Timer().SetLevelTime(75);
  EXPECT_EQ(TextOf("LevelTimer"), "01:15");
  harness->StepSeconds(1.05);
  EXPECT_EQ(TextOf("LevelTimer"), "01:14");
  EXPECT_EQ(TextOf("ComboText"), "X1");

  std::string kind = Toys::ToyPool::Instance()->Kinds().front().first;
  // Three toys of one kind make a merge, which lifts the combo from X1 to X2. SendOne waits for
  // the rack to be still before each tap, so the toys go one after another.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(SendOne(kind));
  ASSERT_TRUE(harness->StepUntil([&] { return TextOf("ComboText") == "X2"; }, 120));
  auto& label = Named("ComboText").transform();
  // The pause has to land while the label is still enlarged. After a long wait the scale would be
  // back at 1 and the check that it stands still would prove nothing.
  harness->StepSeconds(0.05);
  ASSERT_TRUE(harness->Tap("PauseButton"));
  float paused = label.LocalScale().x;
  EXPECT_GT(paused, 1.0f);
  harness->StepSeconds(1);
  EXPECT_FLOAT_EQ(label.LocalScale().x, paused) << "the pop runs on game time";
  ASSERT_TRUE(harness->Tap("PausePopupClose"));
  harness->StepSeconds(0.5);
  EXPECT_FLOAT_EQ(label.LocalScale().x, 1.0f);
}

TEST_F(HeadUpDisplayFlowTest, TheFreezeButtonFrostsTheScreenAndHoldsTheCountdownForItsCooldown) {
  // Level 4 is the level the freeze button names while it is locked, so here it can be used.
  Start(4);
  auto& freeze = Asset<Economy::PowerUp>("FreezeTimePowerUp");
  freeze.SetCount(2);
  Play();
  auto& frost = *Named("FrostOverlay").Get<Engine::Widgets::Image>();
  EXPECT_FALSE(frost.IsEnabled());
  ASSERT_TRUE(harness->Tap("FreezeTimePowerUpButton"));
  // Read right after the tap, as the value the countdown must hold. It is unchanged 9.1 seconds
  // later (1.1 + 8) and lower after 13.1, so the freeze ends between the two.
  int left = Timer().LevelTime();
  EXPECT_EQ(freeze.Count(), 1);
  EXPECT_TRUE(frost.IsEnabled());
  EXPECT_EQ(Sent("use_freeze_time"), 1);
  harness->StepSeconds(1.1);
  EXPECT_NEAR(frost.color.a, 0.45f, 0.01f);
  EXPECT_FALSE(Interactable("FreezeTimePowerUpButton")) << "in its cooldown";
  harness->StepSeconds(8);
  EXPECT_EQ(Timer().LevelTime(), left);
  harness->StepSeconds(4);
  EXPECT_FALSE(frost.IsEnabled());
  EXPECT_LT(Timer().LevelTime(), left);
  EXPECT_TRUE(Interactable("FreezeTimePowerUpButton"));
}

TEST_F(HeadUpDisplayFlowTest, TheLoadingOverlayHidesTheBoardUntilTheSpawnCompletesThenFadesAway) {
  Start(2);
  // Walks through the steps of Play by hand, because Play returns only when the toys are in, too
  // late to see the overlay.
  ASSERT_TRUE(harness->Tap("PlayButton"));
  harness->StepSeconds(0.3);
  ASSERT_TRUE(harness->Tap("PowerUpChoicePopupPreGamePlay"));
  // The spawn event belongs to the GameplayManager, so the test can subscribe only once that
  // exists, and must do so before the toys are in.
  ASSERT_TRUE(harness->StepUntil([&] { return Levels::GameplayManager::InstanceExists(); }, 120));
  bool spawned = false;
  Engine::Object listener;
  auto heard = Controller().OnToysSpawned.Subscribe(listener, [&] { spawned = true; });
  ASSERT_TRUE(harness->StepUntil([&] { return Engine::FindNamed("GameLoadingCanvas") != nullptr; }, 120));
  harness->StepFrames(1);
  EXPECT_TRUE(Named("GameLoadingCanvas").Get<Engine::Widgets::Canvas>()->IsEnabled());
  ASSERT_TRUE(harness->StepUntil([&] { return spawned; }, 900));
  // The overlay is still there when the spawn is announced; its fade starts from that point and is
  // over within 0.25 seconds.
  EXPECT_NE(Engine::FindNamed("GameLoadingCanvas"), nullptr);
  harness->StepSeconds(0.25);
  EXPECT_EQ(Engine::FindNamed("GameLoadingCanvas"), nullptr);
}

// The extra-time booster chosen in the menu's booster popup, with 2 or 1 in stock.
TEST_F(HeadUpDisplayFlowTest, TheExtraTimeAnimationAddsItsSecondsThenHandsOverAndStaysChosenWhileStockRemains) {
  for (int stock : {2, 1}) {
    SCOPED_TRACE(stock);
    // Start builds a new game on each pass, so the second stock size begins with a clean event
    // count and no booster left over from the first.
    Start(6);
    auto& extraTime = Asset<Economy::PowerUp>("ExtraTimePowerUp");
    extraTime.SetIsInUse(false);
    extraTime.SetCount(stock);
    ASSERT_TRUE(harness->Tap("PlayButton"));
    harness->StepSeconds(0.3);
    ASSERT_TRUE(harness->Tap("PowerUpChoicePopupPreGameExtraTime"));
    ASSERT_TRUE(harness->Tap("PowerUpChoicePopupPreGamePlay"));
    // The booster is charged when play is tapped, before the level exists and long before its
    // seconds are added.
    EXPECT_EQ(extraTime.Count(), stock - 1);
    ASSERT_TRUE(harness->StepUntil([&] { return Levels::GameplayManager::InstanceExists(); }, 120));
    std::vector<int> sets;
    int last = 0;
    Engine::Object listener;
    auto heard = Timer().TimeChanged.Subscribe(listener, [&](int left) {
      // Keeps each change that is not the countdown's own step of one second. From 100 to 99
      // nothing is stored; from 100 to 130 a 30 would be.
      if (left != last - 1) sets.push_back(left - last);
      last = left;
    });
    auto canvas = [&] {
      auto* object = Engine::FindNamed("ExtraTimeAnimCanvas");
      return object ? object->Get<Engine::Widgets::Canvas>() : nullptr;
    };
    ASSERT_TRUE(harness->StepUntil([&] { return Sent("use_time_boost") == 1; }, 900));
    ASSERT_TRUE(canvas()->IsEnabled());
    EXPECT_TRUE(IsOpen("DisableTouchPanel"));
    // Drops the jumps seen so far, among them the level's first time, which is measured from 0.
    // What remains is what the animation adds, and it must come as one jump.
    sets.clear();
    ASSERT_TRUE(harness->StepUntil([&] { return !canvas()->IsEnabled(); }, 300));
    EXPECT_EQ(sets, (std::vector<int>{extraTime.IterationCount()}));
    harness->StepSeconds(0.3);
    EXPECT_FALSE(IsOpen("DisableTouchPanel")) << "the magnet's turn lifts the blocker without a magnet";
    // With 2 in stock one is left and the choice stays; with 1 none is left and the choice is
    // dropped.
    EXPECT_EQ(extraTime.IsInUse(), stock - 1 > 0);
    EXPECT_FALSE(extraTime.PowerUpCountDecrease());
  }
}

// The hint button of a level in each state that locks it.
TEST_F(HeadUpDisplayFlowTest, ThePowerUpButtonsFollowLockStockCooldownPauseTimeOverAndTheClearedBoard) {
  Start(2);
  auto& hint = Asset<Economy::PowerUp>("HintPowerUp");
  hint.SetCount(2);
  Play();
  EXPECT_TRUE(Interactable("HintPowerUpButton"));
  EXPECT_FALSE(Interactable("FreezeTimePowerUpButton"));
  EXPECT_EQ(TextOf("FreezeTimePowerUpButtonLevel"), "Lv.\n 4");
  EXPECT_FALSE(Shown("FreezeTimePowerUpButtonCount"));

  int toysBefore = LiveToys();
  ASSERT_TRUE(harness->Tap("HintPowerUpButton"));
  EXPECT_EQ(hint.Count(), 1);
  EXPECT_FALSE(Interactable("HintPowerUpButton")) << "cooldown";
  harness->StepSeconds(0.5);  // the hinted toys land in the rack
  EXPECT_EQ(Sent("use_hint"), 1);
  // The hinted toys may still lie in the rack or may have merged and gone by now, so either sign
  // is accepted.
  EXPECT_TRUE(RackCount() > 0 || LiveToys() < toysBefore) << "the hint sent toys of a kind to the rack";
  ASSERT_TRUE(harness->Tap("PauseButton"));
  ASSERT_TRUE(IsPaused());
  // Three seconds pass without game time. After the popup closes, a full cooldown is stepped,
  // which is enough whatever part of it had already run.
  harness->StepSeconds(3);
  EXPECT_FALSE(Interactable("HintPowerUpButton")) << "paused, and the cooldown runs on game time";
  ASSERT_TRUE(harness->Tap("PausePopupClose"));
  harness->StepSeconds(hint.CooldownDuration());
  EXPECT_TRUE(Interactable("HintPowerUpButton"));

  // No frame is stepped after the stock changes: the button and its buy sign must follow the count
  // at once.
  hint.SetCount(0);
  EXPECT_FALSE(Interactable("HintPowerUpButton"));
  EXPECT_TRUE(Shown("HintPowerUpButtonBuy"));
  hint.SetCount(2);
  EXPECT_FALSE(Shown("HintPowerUpButtonBuy"));

  Asset<Economy::WatchedRewardedAdsForAdditionalTimeLog>("WatchedRewardedAdsForAdditionalTimeLog").SetCounter(1);
  Asset<Economy::Resource>("Gold").SetAmount(500);
  Timer().SetLevelTime(1);
  ASSERT_TRUE(harness->StepUntil([&] { return Levels::LevelTimeManager::IsTimeFinished(); }, 120));
  // Running out of time also pauses the game, and a pause locks the button too. Lifting it for one
  // check shows that the finished time locks the button by itself; the pause is then put back for
  // the popup.
  Levels::LevelTimeManager::UnPauseGame();  // time over alone
  EXPECT_FALSE(Interactable("HintPowerUpButton")) << "time over";
  Levels::LevelTimeManager::PauseGame();
  ASSERT_TRUE(Opened("TimeIsUpPopup"));
  ASSERT_TRUE(harness->Tap("TimeIsUpPopupBuyTime"));
  // The clock had run down, so the 60 seconds are all from the purchase, and the button opens
  // again with them.
  EXPECT_EQ(Timer().LevelTime(), 60);
  EXPECT_TRUE(Interactable("HintPowerUpButton"));
  harness->StepSeconds(0.3);

  ClearTheBoard();
  EXPECT_FALSE(Interactable("HintPowerUpButton")) << "board finished";
  EXPECT_FALSE(Named("PauseButtonCanvas").Get<Engine::Widgets::Canvas>()->IsEnabled()) << "the level ended";
}

TEST_F(HeadUpDisplayFlowTest, BuyingFromALevelButtonOpensTheShopWhenShortAndGrantsAPackWhenNot) {
  Start(2);
  auto& hint = Asset<Economy::PowerUp>("HintPowerUp");
  auto& gold = Asset<Economy::Resource>("Gold");
  hint.SetCount(0);
  // One gold short of the price, so the buy must lead to the shop and leave the stock alone.
  gold.SetAmount(hint.Cost() - 1);
  Play();
  ASSERT_TRUE(harness->Tap("HintPowerUpButtonBuy"));
  ASSERT_TRUE(Opened("BuyHintPowerUpPopup"));
  EXPECT_TRUE(IsPaused());
  ASSERT_TRUE(harness->Tap("BuyHintPowerUpPopupBuyButton"));
  ASSERT_TRUE(Opened("ShopPopup"));
  EXPECT_EQ(PopupOf("ShopPopup")->Owner().Get<Engine::Widgets::Canvas>()->SortingOrder(), 100);
  ASSERT_TRUE(harness->Tap("ShopPopupClose"));
  harness->StepSeconds(0.3);

  // Exactly the price: the pack of three takes the stock from 0 to 3 and the gold to 0. The buy
  // popup is still open under the closed shop, so it is not opened again.
  gold.SetAmount(hint.Cost());
  ASSERT_TRUE(harness->Tap("BuyHintPowerUpPopupBuyButton"));
  EXPECT_EQ(hint.Count(), 3);
  EXPECT_EQ(gold.Amount(), 0);
  EXPECT_EQ(Sent("buy_hint"), 1);
  EXPECT_FALSE(IsPaused());
  harness->StepSeconds(0.3);
  EXPECT_FALSE(IsOpen("BuyHintPowerUpPopup"));
  EXPECT_TRUE(Interactable("HintPowerUpButton"));
}

// The in-level booster popup of a replay: a buy keeps the game paused and
// brings the popup back, whose play then restarts the level; the extra-time
// booster chosen earlier is charged once for the replay, not again when
// the popup comes back.
TEST_F(HeadUpDisplayFlowTest, BuyingFromTheInLevelBoosterPopupKeepsThePauseAndItsPlayStillRestarts) {
  Start(5);
  auto& magnet = Asset<Economy::PowerUp>("MagnetPowerUp");
  auto& extraTime = Asset<Economy::PowerUp>("ExtraTimePowerUp");
  auto& gold = Asset<Economy::Resource>("Gold");
  magnet.SetCount(0);
  // The stock goes from 3 to 2 with the menu's play and to 1 when the replay is confirmed. It must
  // then stay at 1 through the magnet purchase, the popup's return and the restart.
  extraTime.SetCount(3);
  // Marks the booster as chosen beforehand, so Play charges it without a tap on its button.
  extraTime.SetIsInUse(true);
  gold.SetAmount(magnet.Cost());
  Play();
  ASSERT_EQ(extraTime.Count(), 2) << "charged by the menu's play";
  ASSERT_TRUE(extraTime.IsInUse());
  ASSERT_TRUE(harness->Tap("PauseButton"));
  ASSERT_TRUE(Opened("PausePopup"));
  ASSERT_TRUE(harness->Tap("PausePopupReplay"));
  ASSERT_TRUE(Opened("SecondThoughtPopup"));
  ASSERT_TRUE(harness->Tap("SecondThoughtPopupConfirm"));
  ASSERT_TRUE(Opened("PowerUpChoicePopupInGame"));
  EXPECT_EQ(extraTime.Count(), 1);

  ASSERT_TRUE(harness->Tap("PowerUpChoicePopupInGameMagnetBuy"));
  ASSERT_TRUE(Opened("BuyMagnetPowerUpPopup"));
  EXPECT_FALSE(IsOpen("PowerUpChoicePopupInGame"));
  ASSERT_TRUE(harness->Tap("BuyMagnetPowerUpPopupBuyButton"));
  EXPECT_EQ(magnet.Count(), 3);
  EXPECT_EQ(Sent("buy_magnet"), 1);
  // Unlike a purchase from a button in the level, this one must not resume the game, because the
  // player is still choosing boosters.
  EXPECT_TRUE(IsPaused());
  ASSERT_TRUE(Opened("PowerUpChoicePopupInGame"));
  EXPECT_FALSE(IsOpen("BuyMagnetPowerUpPopup"));
  EXPECT_EQ(TextOf("PowerUpChoicePopupInGameMagnetCount"), "3");
  EXPECT_EQ(extraTime.Count(), 1) << "not charged again";

  int restarts = 0;
  Engine::Object listener;
  auto heard = Controller().LevelRestart.Subscribe(listener, [&] { ++restarts; });
  ASSERT_TRUE(harness->Tap("PowerUpChoicePopupInGamePlay"));
  EXPECT_EQ(restarts, 1);
  EXPECT_FALSE(IsPaused());
  WaitForToys();
  EXPECT_EQ(extraTime.Count(), 1);
  // One use in the first run and one in the replay, counted since Start.
  EXPECT_EQ(Sent("use_time_boost"), 2);
}

}  // namespace
}  // namespace Vessik::Testing
