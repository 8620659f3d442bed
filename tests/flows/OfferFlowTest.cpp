// The menu's one-time offers through the shipped scenes: the offer column
// made from the catalogue as the shop's content makes it, the special-offer
// popup its buttons open, buying an offer there (the rewards popup, the
// button gone for good), the debug switch, the offer's title and its
// expiry, and the offer that opens by itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InLevelFixture.h"
#include "economy/BundleImageList.h"
#include "economy/BundleLimitedTimeData.h"
#include "economy/PowerUp.h"
#include "economy/Resource.h"
#include "economy/ShopData.h"
#include "level/FailStatusHolder.h"
#include "platform/engine/SceneSearch.h"
#include "platform/ui/Image.h"
#include "social/PlayerProfileManager.h"
#include "ui/LeftButtonsController.h"
#include "ui/OfferButtonController.h"
#include "ui/SpecialOfferButtonController.h"

namespace Vessik::Testing {
namespace {

using Enums::OfferType;
using Enums::ProductType;
using PlayerData::PlayerProfileManager;

// Drives the offer buttons of the running menu. Begin starts a level and has the catalogue
// decoded, which must come before Product and the MakeOffer helpers, since they read the decoded
// products. The buttons are then tapped by name, and the results are read back from the column,
// the popups and the saved counts. Relaunch brings the menu up again in a restarted game, so a
// check after it sees what was saved.
class OfferFlowTest : public InLevelFixture {
 protected:
  void Begin(int level) {
    Start(level);
    OpenShopContent();
  }
  // The shop's content decodes the catalogue as it starts making its cards.
  void OpenShopContent() {
    Catalogue().Init();
    harness->StepFrames(2);
  }
  // The menu gets up to 600 frames to load. A failed ASSERT in a void helper leaves that helper
  // alone, so the calling test goes on and fails at its own later checks.
  void Relaunch() {
    harness->Restart();
    Scenes::StartGame(game());
    ASSERT_TRUE(harness->StepUntil([&] { return game().Scenes().FindByName("mainMenuTavolin") != nullptr; }, 600));
    harness->StepFrames(2);
    OpenShopContent();
  }
  IAP::ShopData& Catalogue() { return Asset<IAP::ShopData>("ShopData"); }
  // Gives the first product of the type from the decoded catalogue, as a reference. A test that
  // wants other rewards or another duration copies the product first, so its changes stay out of
  // the catalogue. A missing type throws, which gtest reports as a failed test.
  const IAP::ProductData& Product(ProductType type) {
    for (const auto& product : Catalogue().ProductDatas()) {
      if (product.pType == type) return product;
    }
    throw std::logic_error("no such product");
  }
  // One offer button, its start recorded, as the shop's card of the offer does.
  void MakeOfferButton(OfferType type, const IAP::ProductData& product) {
    Asset<IAP::BundleLimitedTimeData>("BundleLimitedTimeData").AddNewBundle(product);
    Engine::FindOfType<UI::OfferButtonController>()->InstantiateCard(type, product);
  }
  // The offers not yet bought, as the shop's content makes them from the catalogue.
  void MakeOfferButtons() {
    // The saved purchase flags decide which buttons are made: with the special offer bought, the
    // diamond one is made alone. The special offer goes first, and while both are unsold the tests
    // expect it to be the one shown.
    if (!PlayerProfileManager::BuySpecial()) MakeOfferButton(OfferType::SpecialOffer, Product(ProductType::SpecialOffer));
    if (!PlayerProfileManager::BuyDiamond()) MakeOfferButton(OfferType::DiamondOffer, Product(ProductType::DiamondOffer));
    // Refreshed after both buttons exist, so the column chooses among the full set.
    Column().RefreshOfferButtons();
    harness->StepFrames(2);
  }
  UI::LeftButtonsController& Column() { return *UI::LeftButtonsController::Instance(); }
  // The types of the active buttons, in the column's order. An entry may be empty, so it is tested
  // before its owner is asked for; hidden buttons stay in the column but are left out here.
  std::vector<ProductType> ShownOffers() {
    std::vector<ProductType> shown;
    for (auto& button : Column().buttons) {
      if (button && button->Owner().IsActive()) shown.push_back(button->productData->pType);
    }
    return shown;
  }
  // Each reward cell of a popup's row: its picture and its amount.
  std::vector<std::pair<std::string, std::string>> Cells(const std::string& popup) {
    std::vector<std::pair<std::string, std::string>> cells;
    for (auto* cell : Named(popup + "Rewards").transform().Children()) {
      // A row may hold inactive cells, which the player does not see and which must not count as
      // rewards.
      if (!cell->Owner().IsActive()) continue;
      cells.emplace_back(cell->Owner().FindInChildren<Engine::Widgets::Image>()->sprite->name,
                         cell->Owner().FindInChildren<Engine::Widgets::Text>()->text);
    }
    return cells;
  }
  int Gold() { return Asset<Economy::Resource>("Gold").Amount(); }
  int Hints() { return Asset<Economy::PowerUp>("HintPowerUp").Count(); }
  int CoinsInFlight() {
    int coins = 0;
    for (auto* coin : Named("GoldFlights").transform().Children()) coins += coin->Owner().IsActive() ? 1 : 0;
    return coins;
  }
  // The popup must already exist, because PopupOf's result is used without a null check.
  int SortingOrder(const std::string& key) { return PopupOf(key)->Owner().Get<Engine::Widgets::Canvas>()->SortingOrder(); }
};

TEST_F(OfferFlowTest, OfTwoOffersOnlyTheFirstShowsAndABoughtOneIsGoneForGoodWithItsRewardsListed) {
  Begin(1);
  MakeOfferButtons();
  // Both buttons are in the column, though one of them is hidden; the next check tells them apart
  // by being active.
  ASSERT_EQ(Column().buttons.size(), 2u);
  EXPECT_EQ(ShownOffers(), std::vector<ProductType>{ProductType::SpecialOffer});
  EXPECT_FALSE(IsOpen("SpecialOfferPopup")) << "no offer opens by itself at level 1";

  ASSERT_TRUE(harness->Tap("SpecialOfferButton(Clone)"));
  ASSERT_TRUE(Opened("SpecialOfferPopup"));
  EXPECT_EQ(Sent("click_special_offer_button"), 1);
  EXPECT_EQ(TextOf("SpecialOfferPopupHeader"), "Special Offer");
  EXPECT_EQ(TextOf("SpecialOfferPopupBuyLabel"), "$9.99");
  EXPECT_EQ(TextOf("SpecialOfferPopupDuration"), "2:00:00");
  // Read just before buying, so the checks compare gains and do not depend on the starting
  // amounts.
  const int gold = Gold(), hints = Hints();
  ASSERT_TRUE(harness->TapWhenShown("SpecialOfferPopupBuy"));
  harness->StepSeconds(1);  // the store's answer

  EXPECT_EQ(Gold(), gold + 2000);
  EXPECT_EQ(Hints(), hints + 3);
  EXPECT_FALSE(IsOpen("SpecialOfferPopup")) << "a bought offer is sold no more";
  EXPECT_EQ(ShownOffers(), std::vector<ProductType>{ProductType::DiamondOffer});
  EXPECT_TRUE(PlayerProfileManager::BuySpecial());
  ASSERT_TRUE(IsOpen("PurchasedRewardsPopup"));
  EXPECT_EQ(SortingOrder("PurchasedRewardsPopup"), 99);
  EXPECT_EQ(TextOf("PurchasedRewardsPopupHeader"), "Special Offer");
  using Cell = std::pair<std::string, std::string>;
  EXPECT_EQ(Cells("PurchasedRewardsPopup"), (std::vector<Cell>{{"gold_heap", "2000"}, {"powerup_hint", "3x"}, {"icon_life", "6h"}}));
  // The second reward was shown as a hint with 3x, yet its catalogue entry must still have the
  // general PowerUps type: settling on a concrete power-up may not write back into the catalogue.
  EXPECT_EQ(Product(ProductType::SpecialOffer).rewards[1].rType, Enums::RewardType::PowerUps) << "the catalogue stays as decoded";

  ASSERT_TRUE(harness->TapWhenShown("PurchasedRewardsPopupClaim"));
  harness->StepFrames(1);
  // Counted one frame after the claim, while the coins are still flying. The offer gives 2000
  // gold, so min(2000, 20) makes 20 coins.
  EXPECT_EQ(CoinsInFlight(), 20) << "min(gold, 20)";
  harness->StepSeconds(0.5);
  EXPECT_FALSE(IsOpen("PurchasedRewardsPopup"));

  Relaunch();
  EXPECT_TRUE(PlayerProfileManager::BuySpecial()) << "the flag was saved";
  MakeOfferButtons();
  EXPECT_EQ(ShownOffers(), std::vector<ProductType>{ProductType::DiamondOffer});
  // One entry, not two as before the purchase: the bought offer's button was never made in this
  // run, rather than made and hidden.
  EXPECT_EQ(Column().buttons.size(), 1u);
}

TEST_F(OfferFlowTest, WithTheDebugSwitchOnBuyingRemovesTheOfferWithoutTheStoreOrRewards) {
  Begin(1);
  EXPECT_FALSE(Column().DebugButtonsSwitch) << "authored on, so purchases reach the store";
  // Called before the buttons are made and the offer is bought. From here a purchase must still
  // set the flag and bring up the next offer, but give nothing.
  Column().DebugButtonsSwitcher();
  MakeOfferButtons();
  ASSERT_TRUE(harness->Tap("SpecialOfferButton(Clone)"));
  ASSERT_TRUE(Opened("SpecialOfferPopup"));
  const int gold = Gold(), hints = Hints();
  ASSERT_TRUE(harness->TapWhenShown("SpecialOfferPopupBuy"));
  harness->StepSeconds(1);
  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(Hints(), hints);
  // Without this line in the log the store was not asked; unchanged gold alone could also mean an
  // answer still to come.
  EXPECT_FALSE(harness->logs().Contains(Engine::LogLevel::Info, "BuyProductID"));
  EXPECT_FALSE(IsOpen("SpecialOfferPopup"));
  EXPECT_FALSE(IsOpen("PurchasedRewardsPopup"));
  EXPECT_TRUE(PlayerProfileManager::BuySpecial());
  EXPECT_EQ(ShownOffers(), std::vector<ProductType>{ProductType::DiamondOffer});
}

TEST_F(OfferFlowTest, TheOfferPopupShowsOneCellForEveryPowerUpAndLeavesTheCatalogueAlone) {
  Begin(1);
  IAP::ProductData offer = Product(ProductType::SpecialOffer);
  offer.rewards.clear();
  // Four power-up rewards of 3 each and one of gold make five rewards but two cells. The power-ups
  // share one cell that reads 3x, the amount of each, not the sum of 12.
  for (auto type : {Enums::RewardType::Hint, Enums::RewardType::FreezeTime, Enums::RewardType::Magnet, Enums::RewardType::ExtraTime}) {
    offer.rewards.push_back({std::string(Enums::ToString(type)), type, 3, {}});
  }
  offer.rewards.push_back({"Gold", Enums::RewardType::Gold, 500, {}});
  MakeOfferButton(OfferType::SpecialOffer, offer);
  Column().RefreshOfferButtons();
  ASSERT_TRUE(harness->Tap("SpecialOfferButton(Clone)"));
  ASSERT_TRUE(Opened("SpecialOfferPopup"));
  using Cell = std::pair<std::string, std::string>;
  EXPECT_EQ(Cells("SpecialOfferPopup"), (std::vector<Cell>{{"powerup_hint", "3x"}, {"icon_gold", "500"}}));
  auto* picture = Engine::FindNamed("SpecialOfferPopupPicture")->Get<Engine::Widgets::Image>();
  EXPECT_EQ(picture->sprite->name, Asset<IAP::BundleImageList>("BundleImageList").Find(offer.productID)->bundleImage)
      << "the offer's own picture";
  // Opened again, it shows the same cells, not the last opening's on top.
  ASSERT_TRUE(harness->TapWhenShown("SpecialOfferPopupClose"));
  // Gives the popup time to close before the button beneath is tapped again.
  harness->StepSeconds(0.5);
  ASSERT_TRUE(harness->Tap("SpecialOfferButton(Clone)"));
  ASSERT_TRUE(Opened("SpecialOfferPopup"));
  EXPECT_EQ(Cells("SpecialOfferPopup"), (std::vector<Cell>{{"powerup_hint", "3x"}, {"icon_gold", "500"}}));
}

struct TitleCase {
  std::int32_t duration;
  const char* title;
};

class OfferTitleTest : public OfferFlowTest, public ::testing::WithParamInterface<TitleCase> {};

// The title counts in hours, minutes and seconds, and hours do not roll over into days: 90061 s is
// 25 × 3600 + 60 + 1, shown as 25:01:01. Hours are not padded, so 5400 s reads 1:30:00.
TEST_P(OfferTitleTest, TheTitleIsTheOffersLength) {
  Begin(1);
  IAP::ProductData offer = Product(ProductType::SpecialOffer);
  offer.duration = GetParam().duration;
  MakeOfferButton(OfferType::SpecialOffer, offer);
  ASSERT_TRUE(harness->Tap("SpecialOfferButton(Clone)"));
  ASSERT_TRUE(Opened("SpecialOfferPopup"));
  EXPECT_EQ(TextOf("SpecialOfferPopupDuration"), GetParam().title);
}

// Cases are named by their duration because gtest names may hold only letters, digits and
// underscores, which rules out the colons of the titles.
INSTANTIATE_TEST_SUITE_P(Lengths, OfferTitleTest,
                         ::testing::Values(TitleCase{7200, "2:00:00"}, TitleCase{5400, "1:30:00"},
                                           TitleCase{86400, "24:00:00"}, TitleCase{90061, "25:01:01"}),
                         [](const auto& info) { return std::to_string(info.param.duration); });

TEST_F(OfferFlowTest, AnOfferRunningOutWithItsPopupOpenClosesItAndTheNextPressFillsItAgain) {
  Begin(1);
  MakeOfferButtons();
  ASSERT_TRUE(harness->Tap("SpecialOfferButton(Clone)"));
  ASSERT_TRUE(Opened("SpecialOfferPopup"));
  // Jumps the clock by the offer's whole length; the seconds stepped next let the open popup
  // notice that its time is up.
  harness->MoveClock(Product(ProductType::SpecialOffer).duration);
  harness->StepSeconds(1.5);
  EXPECT_FALSE(IsOpen("SpecialOfferPopup"));
  ASSERT_NE(PopupOf("SpecialOfferPopup"), nullptr) << "closed, not destroyed";
  // Kept for the last check too, so the same button has to outlive the expiry and the new start.
  auto* button = Column().buttons.front().Get();
  EXPECT_LE(button->GetCalculatedRemainingTime(), 0);

  // The shop's card starts the offer again once it has run out.
  auto& starts = Asset<IAP::BundleLimitedTimeData>("BundleLimitedTimeData");
  // The expired start is dropped before a new one is recorded, so the full length counts from now.
  starts.RemoveBundle(Product(ProductType::SpecialOffer));
  starts.AddNewBundle(Product(ProductType::SpecialOffer));
  // Emptied so that the header found after the next press must have been written by that press,
  // not left over from the first opening.
  Engine::FindNamed("SpecialOfferPopupHeader")->Get<Engine::Widgets::Text>()->text.clear();
  ASSERT_TRUE(harness->Tap("SpecialOfferButton(Clone)"));
  ASSERT_TRUE(Opened("SpecialOfferPopup"));
  EXPECT_EQ(TextOf("SpecialOfferPopupHeader"), "Special Offer");
  harness->StepSeconds(2);
  EXPECT_TRUE(IsOpen("SpecialOfferPopup")) << "it ticks again, with time left";
  // The new start gives 7200 s again, and 2 s have been stepped since the popup opened.
  EXPECT_EQ(button->GetCalculatedRemainingTime(), 7198);
  EXPECT_FALSE(harness->logs().Contains(Engine::LogLevel::Error, "Can not find pop up"));
}

// In the cases below, opens holds when the level is at least 2 and either failed or firstVisit is
// set.
struct SelfOpenCase {
  const char* name;
  int level;
  bool failed;
  bool firstVisit;
  bool opens;
};

class OfferSelfOpenTest : public OfferFlowTest, public ::testing::WithParamInterface<SelfOpenCase> {};

TEST_P(OfferSelfOpenTest, OnlyTheFirstOfferOpensByItselfFromLevelTwoAfterAFailOrOnTheFirstVisit) {
  Begin(GetParam().level);
  auto& flags = Asset<Levels::FailStatusHolder>("FailStatusHolder");
  // Both flags are set outright, whatever the start of the game left in them, and before the
  // buttons are made, so the offers meet the case's values.
  flags.SetFailStatus(GetParam().failed);
  flags.SetIsFirstLoad(GetParam().firstVisit);
  MakeOfferButtons();
  harness->StepSeconds(0.3);
  EXPECT_EQ(IsOpen("SpecialOfferPopup"), GetParam().opens);
  // An offer that opens by itself sends the same event as a tapped one, so the count is 1 with no
  // tap made.
  EXPECT_EQ(Sent("click_special_offer_button"), GetParam().opens ? 1 : 0);
  EXPECT_EQ(Sent("click_diamond_offer_button"), 0) << "the flags were cleared by the first";
  if (!GetParam().opens) return;
  EXPECT_EQ(TextOf("SpecialOfferPopupHeader"), "Special Offer");
  // Whichever flag caused the opening, both must be down afterwards; one left up could open an
  // offer again.
  EXPECT_FALSE(flags.FailStatus());
  EXPECT_FALSE(flags.IsFirstLoad());
  ASSERT_TRUE(harness->TapWhenShown("SpecialOfferPopupClose"));
  harness->StepSeconds(0.5);
  EXPECT_FALSE(IsOpen("SpecialOfferPopup"));
  ASSERT_TRUE(harness->Tap("PlayButton")) << "the menu takes taps again";
}

INSTANTIATE_TEST_SUITE_P(Visits, OfferSelfOpenTest,
                         ::testing::Values(SelfOpenCase{"levelOneAfterAFail", 1, true, false, false},
                                           SelfOpenCase{"levelOneFirstVisit", 1, false, true, false},
                                           SelfOpenCase{"levelTwoAfterAFail", 2, true, false, true},
                                           SelfOpenCase{"levelTwoFirstVisit", 2, false, true, true},
                                           SelfOpenCase{"levelTwoNeither", 2, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Vessik::Testing
