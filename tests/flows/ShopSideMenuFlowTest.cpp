// The menu's shop-side widgets through the shipped scenes: the piggy bank's
// button, popup and sale, the piggy-bank offer after a won piggy level, the
// no-ads button, the count of gold videos left with the home button's badge,
// and the leaderboard page's connection panels.
#include <gtest/gtest.h>

#include <string>

#include "InLevelFixture.h"
#include "economy/Chest.h"
#include "economy/NoAds.h"
#include "economy/Resource.h"
#include "economy/ShopData.h"
#include "economy/WatchedRewardedAdsLog.h"
#include "platform/engine/AssetDatabase.h"
#include "platform/engine/SceneSearch.h"
#include "platform/ui/Image.h"
#include "ui/PageScroller.h"
#include "ui/PanelInternetController.h"

namespace Vessik::Testing {
namespace {

// Drives the menu's shop widgets by taps and compares what they show with the economy assets
// behind them. Begin starts the game and then decodes the catalogue, because the piggy area shows
// once that is done; the won-level test goes to the board with Start and Play instead. A typical
// test sets an amount on an asset, taps, steps frames and reads the widgets by name. Popups take
// time to close, so a check that one has gone comes after half a second of steps.
class ShopSideMenuFlowTest : public InLevelFixture {
 protected:
  // The menu with the catalogue decoded, as the shop's content decodes it when it starts.
  void Begin(int level) {
    Start(level);
    Asset<IAP::ShopData>("ShopData").Init();
    harness->StepFrames(2);
  }
  Economy::Chest& Piggy() { return Asset<Economy::Chest>("PiggyBank"); }
  int Gold() { return Asset<Economy::Resource>("Gold").Amount(); }
  // The text is looked for first, so an object with both a text and an image reports the text's
  // alpha. The named object must carry one of the two, because the image pointer is used
  // unchecked.
  float Alpha(const std::string& name) {
    auto& object = Named(name);
    if (auto* text = object.Get<Engine::Widgets::Text>()) return text->color.a;
    return object.Get<Engine::Widgets::Image>()->color.a;
  }
};

// One saved amount and what the popup should make of it. The message is compared just when canBuy
// is false, so the buyable case leaves it empty.
struct PiggyCase {
  std::int32_t amount;
  bool canBuy;
  const char* message;
};

class PiggyBankPopupTest : public ShopSideMenuFlowTest, public ::testing::WithParamInterface<PiggyCase> {};

TEST_P(PiggyBankPopupTest, ThePiggyButtonShowsTheSavedGoldAndSellsItFromFiveHundred) {
  Begin(3);
  // The target is pinned so that the progress label and the fill follow from the case alone: 499
  // reads "499/1500" with a fill of about 0.333.
  Piggy().WithTarget(1500);
  Piggy().SetAmount(GetParam().amount);
  ASSERT_TRUE(Shown("PiggyBankArea")) << "shown once the catalogue is decoded";
  ASSERT_TRUE(harness->Tap("PiggyBankButton"));
  ASSERT_TRUE(Opened("PiggyBankPopup"));
  EXPECT_EQ(Sent("click_piggy_bank_button"), 1);
  EXPECT_EQ(TextOf("PiggyBankPopupGold"), std::to_string(GetParam().amount));
  EXPECT_EQ(TextOf("PiggyBankPopupProgress"), std::to_string(GetParam().amount) + "/1500");
  EXPECT_FLOAT_EQ(Named("PiggyBankPopupFill").Get<Engine::Widgets::Image>()->FillAmount(), GetParam().amount / 1500.0f);
  EXPECT_EQ(TextOf("PiggyBankPopupBuyLabel"), "$4.99");
  // The buy button and the minimum-cost hint are opposites: 499 locks the button and shows the
  // hint, 500 unlocks it and hides the hint.
  EXPECT_EQ(Interactable("PiggyBankPopupBuy"), GetParam().canBuy);
  EXPECT_EQ(Shown("PiggyBankPopupMinCostInfo"), !GetParam().canBuy);
  if (!GetParam().canBuy) {
    EXPECT_EQ(TextOf("PiggyBankPopupMinCostInfo"), GetParam().message);
  }
  ASSERT_TRUE(harness->TapWhenShown("PiggyBankPopupClose"));
  harness->StepSeconds(0.5);
  EXPECT_FALSE(IsOpen("PiggyBankPopup"));
}

// 499 and 500 lie on the two sides of the selling limit. The amount becomes the case's name, and
// gtest wants those names unique, so another case needs another amount.
INSTANTIATE_TEST_SUITE_P(Amounts, PiggyBankPopupTest,
                         ::testing::Values(PiggyCase{499, false, "You need at least 1001 gold!"}, PiggyCase{500, true, ""}),
                         [](const auto& info) { return std::to_string(info.param.amount); });

TEST_F(ShopSideMenuFlowTest, BuyingThePiggyBankAfterANewDecodeGrantsTheSavedGoldAndEmptiesIt) {
  Begin(3);
  Piggy().SetAmount(740);
  ASSERT_TRUE(harness->Tap("PiggyBankButton"));
  ASSERT_TRUE(Opened("PiggyBankPopup"));
  Asset<IAP::ShopData>("ShopData").Init();  // the shop's content decodes again
  // Read after the second decode and just before the purchase, so that the difference is the
  // purchase alone. The popup was opened before that decode and must still be able to sell.
  const int gold = Gold();
  ASSERT_TRUE(harness->TapWhenShown("PiggyBankPopupBuy"));
  harness->StepSeconds(1);
  // The grant is the 740 saved in the bank, not the 1500 authored in the product's reward, which
  // must stay untouched.
  EXPECT_EQ(Gold(), gold + 740);
  EXPECT_EQ(Piggy().Amount(), 0);
  EXPECT_FALSE(IsOpen("PiggyBankPopup"));
  EXPECT_EQ(Asset<IAP::ShopData>("ShopData").FindProduct("vessik_piggy_bank")->rewards.front().amount, 1500)
      << "the catalogue keeps its authored amount";
  ASSERT_TRUE(harness->Tap("PlayButton")) << "the menu takes taps again";
}

TEST_F(ShopSideMenuFlowTest, AWonPiggyLevelWithFiveHundredSavedOpensThePiggyOfferAfterTheClaimAndTheRoadGoesOn) {
  Start(11);  // level 10 lies passed once 11 is won
  Piggy().SetAmount(900);
  Play();
  ClearTheBoard();
  // Either popup ends the wait. If the rate-us popup comes first, it has to be answered before the
  // claim popup follows.
  ASSERT_TRUE(harness->StepUntil([&] { return IsOpen("RateUsPopup") || IsOpen("ClaimStarPopup"); }, 900));
  if (IsOpen("RateUsPopup")) {
    ASSERT_TRUE(harness->TapWhenShown("RateUsPopupContinue"));
    ASSERT_TRUE(harness->StepUntil([&] { return IsOpen("ClaimStarPopup"); }, 120));
  }
  ASSERT_TRUE(harness->TapWhenShown("ClaimStarPopupClaim"));
  ASSERT_TRUE(harness->StepUntil([&] { return IsOpen("PiggyBankPopup"); }, 120));
  EXPECT_FALSE(harness->logs().Contains(Engine::LogLevel::Warning, "no PiggyBankPopup is loaded"));
  // Compared with the bank's present amount rather than with 900, because the win itself puts gold
  // into the bank before the offer opens.
  EXPECT_EQ(TextOf("PiggyBankPopupGold"), std::to_string(Piggy().Amount()));
  EXPECT_TRUE(Interactable("PiggyBankPopupBuy"));
  ASSERT_TRUE(harness->TapWhenShown("PiggyBankPopupClose"));
  harness->StepSeconds(0.5);
  EXPECT_FALSE(IsOpen("PiggyBankPopup"));
  // The showcase popup is answered if it is up, so the test holds whether or not this win unlocks
  // toys.
  if (IsOpen("UnlockedToysPopup")) {
    ASSERT_TRUE(harness->TapWhenShown("UnlockedToysPopupContinue"));
  }
  ASSERT_TRUE(harness->TapWhenShown("PowerUpChoicePopupInGamePlay"));
  WaitForToys();
  EXPECT_EQ(Asset<Levels::LevelProgress>("LevelProgress").CurrentLevel(), 12);
}

TEST_F(ShopSideMenuFlowTest, TheNoAdsButtonSellsNoAdsAndGoesWithIt) {
  Begin(3);
  ASSERT_TRUE(Shown("NoAdsArea"));
  ASSERT_TRUE(harness->Tap("NoAdsButton"));
  harness->StepSeconds(1);
  EXPECT_EQ(Sent("click_no_ads_button"), 1);
  EXPECT_TRUE(Asset<IAP::NoAds>("NoAds").IsPurchasedNoAds());
  EXPECT_FALSE(Shown("NoAdsArea"));
  // The restarted game has to find the purchase in storage. The steps below repeat by hand what
  // Begin does, without setting a level.
  harness->Restart();
  Scenes::StartGame(game());
  ASSERT_TRUE(harness->StepUntil([&] { return game().Scenes().FindByName("mainMenuTavolin") != nullptr; }, 600));
  Asset<IAP::ShopData>("ShopData").Init();
  harness->StepFrames(2);
  EXPECT_FALSE(Shown("NoAdsArea")) << "owned: never shown again";
  // The control for the check above: the piggy area shows that the catalogue is decoded and the
  // menu's areas are up, so the hidden no-ads area comes from the ownership.
  EXPECT_TRUE(Shown("PiggyBankArea"));
}

TEST_F(ShopSideMenuFlowTest, TheGoldButtonSaysSoAndOpensTheShop) {
  Begin(3);
  ASSERT_TRUE(harness->Tap("GoldAddButton"));
  ASSERT_TRUE(Opened("ShopPopup"));
  EXPECT_EQ(Sent("click_main_menu_gold_button"), 1);
  ASSERT_TRUE(harness->TapWhenShown("ShopPopupClose"));
  harness->StepSeconds(0.5);
  EXPECT_FALSE(IsOpen("ShopPopup"));
}

TEST_F(ShopSideMenuFlowTest, WithThreeOfThreeGoldVideosWatchedTheCounterLocksAtHalfAlphaAndTheHomeBadgeHides) {
  Begin(3);
  auto& log = Asset<Economy::WatchedRewardedAdsLog>("WatchedRewardedAdsLog");
  // The daily cap is fed through the asset's own field reading, which makes the counts below
  // independent of the authored cap: 3 allowed less 2 watched leaves 1.
  nlohmann::json cap{{"maxRewardedAdInOneDay", 3}};
  Engine::AssetFields fields(cap, game().Assets(), log.Name());
  log.ReadFields(fields);
  log.SetCounter(2);
  EXPECT_EQ(TextOf("ShopVideoCountText"), "1");
  ASSERT_TRUE(harness->Tap("LeaderboardButton"));
  harness->StepFrames(2);
  EXPECT_TRUE(Shown("HomeButtonBadge"));
  EXPECT_EQ(TextOf("HomeButtonBadgeText"), "1");

  log.SetCounter(3);
  // The counter changes while the leaderboard page is in view, and one frame must be enough for
  // the text, the button and the badge to follow.
  harness->StepFrames(1);
  EXPECT_EQ(TextOf("ShopVideoCountText"), "0");
  EXPECT_FLOAT_EQ(Alpha("ShopVideoCountText"), 0.5f);
  EXPECT_FLOAT_EQ(Alpha("ShopVideoCount"), 0.5f);
  EXPECT_FALSE(Interactable("ShopVideoButton"));
  EXPECT_FALSE(Shown("HomeButtonBadge"));
  ASSERT_TRUE(harness->Tap("HomeButton")) << "the home button still takes taps";
  harness->StepSeconds(0.6);  // the strip slides back
  EXPECT_EQ(Engine::FindOfType<UI::PageScroller>()->CurrentIndex(), 1);
}

TEST_F(ShopSideMenuFlowTest, TheLeaderboardPageLocksItsBoardsBelowLevelFour) {
  // Levels 3 and 4 are the two sides of the limit. Begin runs again in each pass, so the second
  // level does not inherit the first one's panels.
  for (int level : {3, 4}) {
    SCOPED_TRACE(level);
    Begin(level);
    ASSERT_TRUE(harness->Tap("LeaderboardButton"));
    harness->StepFrames(2);
    EXPECT_EQ(Shown("LeaderboardList"), level >= 4);
    EXPECT_EQ(Shown("LeaderboardLocked"), level < 4);
    EXPECT_FALSE(Shown("LeaderboardNoInternet"));
    auto& panels = *Engine::FindOfType<UI::PanelInternetController>();
    // Asks for the connectivity answer a second time by hand; with a connection it must leave the
    // same panels showing as before.
    panels.CheckInternetForActivation();
    harness->StepFrames(2);
    EXPECT_EQ(Shown("LeaderboardList"), level >= 4) << "connected: as at the start";
    EXPECT_EQ(Shown("LeaderboardLocked"), level < 4);
  }
}

// Authored without a level progress, as on the shop page, the answer only switches the panels.
TEST_F(ShopSideMenuFlowTest, WithoutALevelProgressTheConnectivityAnswerOnlySwitchesThePanels) {
  Begin(3);
  ASSERT_TRUE(harness->Tap("LeaderboardButton"));
  harness->StepFrames(2);
  auto& panels = *Engine::FindOfType<UI::PanelInternetController>();
  panels.levelProgress.Reset();
  // At level 3 the locked panel is showing. It is hidden by hand so that a controller still acting
  // on the level would bring it back and fail the last check.
  Named("LeaderboardLocked").SetActive(false);
  panels.CheckInternetForActivation();
  harness->StepFrames(2);
  EXPECT_FALSE(harness->logs().Contains(Engine::LogLevel::Error, "PanelInternetController"));
  EXPECT_TRUE(Shown("LeaderboardContent"));
  EXPECT_FALSE(Shown("LeaderboardNoInternet"));
  EXPECT_FALSE(Shown("LeaderboardLocked")) << "left as it was";
}

}  // namespace
}  // namespace Vessik::Testing
