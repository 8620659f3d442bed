// The shop as a player meets it: the main menu's shop page opened from its
// home-page button, and the shop popup a level's gold shortfall opens. The
// cards stand in catalogue order around the fixed free-gold and video
// cards; every price button buys through the sandbox store; the bundle
// cards count down against the wall clock and renew or go when time is up.
#include <gtest/gtest.h>

#include <regex>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "economy/BundleImageList.h"
#include "economy/BundleLimitedTimeData.h"
#include "economy/NoAds.h"
#include "economy/PowerUp.h"
#include "economy/Resource.h"
#include "economy/ShopBundleItem.h"
#include "economy/ShopBundleItemExtended.h"
#include "economy/ShopBundleRewardController.h"
#include "economy/ShopContentController.h"
#include "economy/ShopData.h"
#include "economy/ShopGoldAmounts.h"
#include "economy/ShopGoldItem.h"
#include "economy/ShopNoAdsItem.h"
#include "economy/UnlimitedLives.h"
#include "level/GameplayManager.h"
#include "level/LevelProgress.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Game.h"
#include "platform/engine/SceneSearch.h"
#include "platform/engine/Screen.h"
#include "platform/input/PlayerInput.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/SandboxAdSettings.h"
#include "platform/services/SandboxStore.h"
#include "platform/storage/BinaryReader.h"
#include "platform/storage/BinaryWriter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/GameSetup.h"
#include "social/PlayerProfileManager.h"
#include "support/TestGame.h"
#include "BoardTaps.h"
#include "ui/LeftButtonsController.h"
#include "ui/PopupManager.h"
#include "ui/UIAnimation.h"

namespace Vessik::Testing {
namespace {

using Economy::ShopContentController;
using Engine::LogLevel;
using Engine::Services::SandboxStore;
using Engine::Services::SandboxStoreSettings;
using Engine::Widgets::RectTransform;

// The tests find a card by comparing these strings with the card's productID, so they have to
// match the catalogue's ids exactly. The same ids also label the made-up products that Product
// builds.
constexpr const char* Gold1000 = "1000gold_tavolin_puzzle";
constexpr const char* Gold200 = "200gold_tavolin_puzzle";
constexpr const char* NoAdsId = "vessik_no_ads";
constexpr const char* MasterBundle = "vessik_bundle";
constexpr const char* SpecialOffer = "vessik_special_offer";
constexpr const char* DiamondOffer = "vessik_special_diamond_offer";
constexpr const char* PiggyBank = "vessik_piggy_bank";
constexpr const char* Legendary = "vessik_legendary_bundle";

// One catalogue product as the shop reads it.
std::string Product(const std::string& id, const std::string& type, const std::string& rewards, int duration = -1) {
  // The id also serves as the title, and its length makes the price: the 23 letters of
  // "1000gold_tavolin_puzzle" give "$1.23". The pieces are joined without escaping, so an id must
  // hold no quotes or backslashes. The rewards argument is the inside of a JSON array, with
  // several entries separated by commas, and the duration is in seconds.
  return R"({"title": ")" + id + R"(", "productID": ")" + id + R"(", "productType": ")" + type +
         R"(", "rewards": [)" + rewards + R"(], "outsideCardContent": "", "insideCardContent": "", "duration": )" +
         std::to_string(duration) + R"(, "reachLevel": 0, "price": "$1.)" + std::to_string(id.size()) + R"("})";
}
std::string Gold(int amount) { return R"({"rewardType": "Gold", "amount": )" + std::to_string(amount) + "}"; }
// Joins the products with a comma before each one but the first, so an empty list still gives
// valid JSON with an empty array.
std::string Catalogue(const std::vector<std::string>& products) {
  std::string text = R"({"productDatas": [)";
  for (std::size_t i = 0; i < products.size(); ++i) text += (i ? ", " : "") + products[i];
  return text + "]}";
}

// Each test gets a fixture of its own from gtest and so boots its own game; nothing in these
// members carries over from one test to the next. The helpers take the shop's name, "ShopPage" or
// "ShopPopup", because both shops name their objects by that prefix.
class ShopFlowTest : public ::testing::Test {
 protected:
  // ShippedShopTest overrides this to start another edition. If an ASSERT fails on the way, gtest
  // skips the test body, so the tests may count on a main menu that is up.
  void SetUp() override { Start(); }
  void Start(const std::string& edition = "tavolin") {
    TestGameOptions options;
    options.edition = edition;
    harness = std::make_unique<TestGame>(options);
    Boot();
  }
  // Runs for the first start and again after each restart. The screen size and the recording
  // services are set before StartGame, so the scenes start with them in place, while the store and
  // ad settings are changed once it has run.
  void Boot() {
    Engine::Screen::State().SetSize(1080, 1920);
    analytics = &Engine::Services::RecordingAnalytics::Install(game());
    store = &SandboxStore::Install(game());
    Scenes::StartGame(game());
    // With no waiting time a purchase is through within the few frames TapPrice steps, so tests
    // can check gold and cards straight after the tap.
    Asset<SandboxStoreSettings>(SandboxStoreSettings::AssetName).purchaseSeconds = 0;
    Asset<Engine::Services::SandboxAdSettings>(Engine::Services::SandboxAdSettings::AssetName).fillRate = 1;
    ASSERT_TRUE(harness->StepUntil([&] { return Engine::FindNamed("MainMenuManager") != nullptr; }, 600));
    harness->StepSeconds(3);  // the ad service comes up
  }
  // Boot installs the services anew, so analytics and store point at the new run's objects
  // afterwards. Tests carry only plain values across a relaunch, such as a start time, and look up
  // cards and assets again.
  void Relaunch() {
    harness->Restart();
    Boot();
  }
  // The bottom bar's shop button, until the page's cards are made and the strip has slid to it.
  void OpenShopPage() {
    // The content object is tested for null first, as the page may not stand yet in the first
    // frames after the tap. Card and CardOrder read the content without such a test, so the shop
    // has to be open before they are called.
    ASSERT_TRUE(harness->Tap("ShopButton"));
    ASSERT_TRUE(harness->StepUntil([&] { return Content("ShopPage") && !Content("ShopPage")->Cards().empty(); }, 60));
    harness->StepSeconds(0.6);
  }
  // Has to come before the shop is opened, because the cards are made from the catalogue at that
  // moment. After Relaunch a test sets its catalogue again.
  void UseCatalogue(const std::vector<std::string>& products) {
    Asset<IAP::ShopData>("ShopData").SetProductDataJson(Catalogue(products));
  }

  // Gives null while that shop has no content object, which OpenShopPage relies on while it waits.
  ShopContentController* Content(const std::string& shop) {
    auto* root = Engine::FindNamed(shop + "Content");
    return root ? root->Get<ShopContentController>() : nullptr;
  }
  // What stands in the list, top to bottom: each card's store id, or the fixed cards' names.
  std::vector<std::string> CardOrder(const std::string& shop) {
    // Walks the children of the list itself and not Cards(), since the order on screen and the two
    // fixed cards are what is being checked. Inactive children are left out because the player
    // does not see them.
    std::vector<std::string> order;
    for (auto* child : Content(shop)->ContentParent->Children()) {
      auto& card = child->Owner();
      if (!card.IsActive()) continue;
      if (card.Name() == shop + "FreeGoldCard") order.push_back("FreeGold");
      else if (card.Name() == shop + "VideoCard") order.push_back("Video");
      else order.push_back(ProductOf(card));
    }
    return order;
  }
  // Both kinds of bundle card are reached through their common base. A card of no known kind
  // yields "?" and its object name, so it stands out in a failed order comparison.
  static std::string ProductOf(const Engine::SceneObject& card) {
    if (auto* gold = card.Get<Economy::ShopGoldItem>()) return gold->ProductData().productID;
    if (auto* noAds = card.Get<Economy::ShopNoAdsItem>()) return noAds->ProductData().productID;
    if (auto* bundle = card.Get<Economy::ShopBundleItemBase>()) return bundle->ProductData().productID;
    return "?" + card.Name();
  }
  // Null means that no card for the product is left, and many tests check just that after a
  // purchase or a run-out time. Empty entries in Cards() are passed over.
  Engine::SceneObject* Card(const std::string& shop, const std::string& productId) {
    for (auto& card : Content(shop)->Cards()) {
      if (card && ProductOf(*card) == productId) return card.Get();
    }
    return nullptr;
  }
  // The last line takes the card for a bundle without checking, so call this only with a product
  // card, not with the free-gold or video card.
  UI::ButtonWithJumpAnimation& PriceOf(Engine::SceneObject& card) {
    if (auto* gold = card.Get<Economy::ShopGoldItem>()) return *gold->priceButton;
    if (auto* noAds = card.Get<Economy::ShopNoAdsItem>()) return *noAds->priceButton;
    return *card.Get<Economy::ShopBundleItemBase>()->priceButton;
  }

  // Drags the list until `target` stands inside it, as a finger scrolls.
  void ScrollTo(const std::string& shop, RectTransform& target) {
    // Works on world corners, so the list and the target are compared in one space however deep
    // the target is nested. It measures again after each drag and does not trust one computed
    // distance.
    auto& viewport = static_cast<RectTransform&>(Engine::FindNamed(shop + "List")->transform());
    auto centreOf = [](const RectTransform& rect) {
      glm::vec3 sum{0.0f};
      for (const glm::vec3& corner : rect.WorldCorners()) sum += corner;
      return glm::vec2(sum) / 4.0f;
    };
    auto inside = [&] {
      auto corners = viewport.WorldCorners();
      // Corners 0 and 2 are diagonally opposite; taking the smaller and larger y gives the list's
      // bottom and top. The margin of 80 keeps the target's centre off the edges, where a tap
      // could miss it.
      float low = std::min(corners[0].y, corners[2].y), high = std::max(corners[0].y, corners[2].y);
      float y = centreOf(target).y;
      return y > low + 80 && y < high - 80;
    };
    auto& input = Engine::PlayerInput::State();
    // The drag count is bounded, so a target that cannot be reached ends in the failed assertion
    // below and not in an endless loop.
    for (int drag = 0; drag < 30 && !inside(); ++drag) {
      glm::vec2 start = centreOf(viewport);
      // The signed gap from target to list centre is how far the finger must move, so the same
      // line scrolls up or down. A gap of 1200 is cut to 500 and dragged in 20 steps of 25; the
      // next round measures what is left.
      float distance = std::clamp(centreOf(viewport).y - centreOf(target).y, -500.0f, 500.0f);
      input.SetTouch(5, start);
      harness->StepFrames(1);
      for (int step = 1; step <= 20; ++step) {
        input.SetTouch(5, start + glm::vec2(0, distance * step / 20));
        harness->StepFrames(1);
      }
      harness->StepFrames(10);  // held still, so it does not glide
      input.ReleaseTouch(5);
      // Gives the list time to come to rest before inside() measures again.
      harness->StepSeconds(1);
    }
    ASSERT_TRUE(inside()) << target.Owner().Name() << " never came into the list";
  }
  // Scrolls to the card's price button and taps it.
  void TapPrice(const std::string& shop, const std::string& productId) {
    // The card is looked up and asserted before anything is touched, so a missing product fails
    // with its id.
    Engine::SceneObject* card = Card(shop, productId);
    ASSERT_NE(card, nullptr) << productId;
    auto& button = PriceOf(*card);
    // Tap finds its target by name, so this button needs a name no other card shares. The new name
    // stays on the button for the rest of the run.
    button.Owner().SetName("PriceOf " + productId);  // the clones' buttons share one name
    ScrollTo(shop, *RectTransform::Of(button));
    ASSERT_TRUE(harness->Tap(button.Owner().Name()));
    // These frames let the purchase, its grant and the removal of a one-time card run before the
    // caller checks them.
    harness->StepFrames(3);
  }
  // For the buttons of the fixed cards, which have names of their own and need no renaming. The
  // named object must already exist, as the lookup's result is used directly.
  void TapShown(const std::string& shop, const std::string& name) {
    ScrollTo(shop, static_cast<RectTransform&>(Engine::FindNamed(name)->transform()));
    ASSERT_TRUE(harness->Tap(name));
    harness->StepFrames(2);
  }
  // The gold coins on their way to the gold counter now.
  int CoinsInFlight() {
    // Counts only the active children of the flight layer. Without an animation object or a layer
    // there is nothing in flight, so the answer is 0.
    auto* flights = UI::Animations::UIAnimation::Instance();
    if (!flights || !flights->animationParent) return 0;
    int coins = 0;
    for (auto* child : flights->animationParent->Children()) coins += child->Owner().IsActive() ? 1 : 0;
    return coins;
  }
  // A popup without a controller counts as not shown, so this can be polled before the popup has
  // ever been opened.
  bool Shown(const std::string& key) {
    auto* popup = UI::PopupManager::Instance()->GetPopupController(&Asset<UI::Popup>(key));
    return popup && popup->IsShown();
  }
  bool ShopPopupShown() { return Shown("ShopPopup"); }
  // Goes by whether the panel's canvas is enabled, not by IsShown as Shown does.
  bool BlockerOn() {
    auto* popup = UI::PopupManager::Instance()->GetPopupController(&Asset<UI::Popup>("DisableTouchPanel"));
    return popup && popup->Owner().Get<Engine::Widgets::Canvas>()->IsEnabled();
  }
  // Gives the position of the text in the log, so two results can be compared for order; -1 stands
  // for text that was not logged.
  int LineOf(const std::string& text) { return harness->logs().LineOf(text); }

  Engine::Game& game() { return harness->game(); }
  template <typename T>
  T& Asset(const std::string& name) {
    return game().Assets().Get<T>(name);
  }
  int GoldAmount() { return Asset<Economy::Resource>("Gold").Amount(); }
  // The recorded starts of the timed offers. They are kept across a restart, which is why a
  // countdown goes on after Relaunch.
  IAP::BundleLimitedTimeData& Starts() { return Asset<IAP::BundleLimitedTimeData>("BundleLimitedTimeData"); }
  // In the same binary form as lastSavedTime, so subtracting one from the other gives ticks, and
  // dividing by TicksPerSecond gives seconds.
  std::int64_t Now() { return Engine::BinaryWriter::ToBinary(Engine::Clock::NowUtc()); }

  std::unique_ptr<TestGame> harness;
  // Neither pointer owns its object; Boot sets both again for every run of the game.
  Engine::Services::RecordingAnalytics* analytics = nullptr;
  SandboxStore* store = nullptr;
};

// One row of the order test. The name becomes part of the gtest test name, so it may hold only
// letters, digits and underscores and must differ from row to row.
struct OrderCase {
  const char* name;
  std::vector<std::string> products;
  bool noAdsOwned;
  bool specialBought;
  std::vector<std::string> order;
};

class ShopCardOrderTest : public ShopFlowTest, public ::testing::WithParamInterface<OrderCase> {};

// Ownership of no-ads and of the special offer is set before the page opens, because it decides
// which cards are made at all.
TEST_P(ShopCardOrderTest, CardsFollowTheCatalogueWithTheFixedCardsBeforeTheFirstGoldPack) {
  const auto& road = GetParam();
  UseCatalogue(road.products);
  Asset<IAP::NoAds>("NoAds").SetIsPurchasedNoAds(road.noAdsOwned);
  PlayerData::PlayerProfileManager::SetBuySpecial(road.specialBought);
  OpenShopPage();
  EXPECT_EQ(CardOrder("ShopPage"), road.order);
}

// The fixed cards go right before the first gold pack: with a bundle, no-ads and three packs they
// come third and fourth. With no gold pack to stand before, they go to the top, ahead of the
// bundle. In the bought-offer row only the special offer drops out; the diamond offer has its own
// flag and stays.
INSTANTIATE_TEST_SUITE_P(
    Catalogues, ShopCardOrderTest,
    ::testing::Values(
        OrderCase{"bundleNoAdsAndThreePacks",
                  {Product(MasterBundle, "Bundle", Gold(5)), Product(NoAdsId, "NoAds", R"({"rewardType": "NoAds", "amount": 1})"),
                   Product(Gold200, "Gold", Gold(200)), Product("500gold_tavolin_puzzle", "Gold", Gold(500)),
                   Product(Gold1000, "Gold", Gold(1000))},
                  false, false,
                  {MasterBundle, NoAdsId, "FreeGold", "Video", Gold200, "500gold_tavolin_puzzle", Gold1000}},
        OrderCase{"noAdsOwned",
                  {Product(NoAdsId, "NoAds", R"({"rewardType": "NoAds", "amount": 1})"), Product(Gold200, "Gold", Gold(200))},
                  true, false, {"FreeGold", "Video", Gold200}},
        OrderCase{"specialOfferBought",
                  {Product(SpecialOffer, "SpecialOffer", Gold(5), 7200), Product(DiamondOffer, "DiamondOffer", Gold(5), 7200),
                   Product(Gold200, "Gold", Gold(200))},
                  false, true, {DiamondOffer, "FreeGold", "Video", Gold200}},
        OrderCase{"piggyBankGetsNoCard",
                  {Product(PiggyBank, "PiggyBank", Gold(1500)), Product(Gold200, "Gold", Gold(200))},
                  false, false, {"FreeGold", "Video", Gold200}},
        OrderCase{"noGoldPackLeavesTheFixedCardsFirst",
                  {Product(MasterBundle, "Bundle", Gold(5))}, false, false, {"FreeGold", "Video", MasterBundle}}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs on the catalogue each edition ships with, so there is no UseCatalogue here; the parameter
// is the edition's name.
class ShippedShopTest : public ShopFlowTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override { Start(GetParam()); }
};

// Goes from the catalogue to the cards, so a product whose card is missing fails by its id. A
// no-ads card matches none of the branches and has just its price checked.
TEST_P(ShippedShopTest, EveryCardShowsItsPriceAndWhatItGives) {
  OpenShopPage();
  const auto& catalogue = Asset<IAP::ShopData>("ShopData").ProductDatas();
  int cards = 0;
  for (const auto& product : catalogue) {
    // A piggy bank product gets no card in the shop, so looking for one would fail.
    if (product.pType == Enums::ProductType::PiggyBank) continue;
    Engine::SceneObject* card = Card("ShopPage", product.productID);
    ASSERT_NE(card, nullptr) << product.productID;
    ++cards;
    EXPECT_EQ(PriceOf(*card).notInteractableText->text, product.price) << product.productID;
    // May be null for a product that gives no gold, so it is read only in the branches for gold
    // packs and bundles.
    const IAP::Reward* gold = product.FirstRewardOf(Enums::RewardType::Gold);
    if (auto* pack = card->Get<Economy::ShopGoldItem>()) {
      EXPECT_EQ(pack->goldText->text, std::to_string(gold->amount));
      EXPECT_NE(pack->goldIcon->sprite, nullptr) << "every gold amount has its icon";
    } else if (auto* bundle = card->Get<Economy::ShopBundleItem>()) {
      EXPECT_EQ(bundle->goldText->text, std::to_string(gold->amount)) << product.productID;
      const IAP::Reward* hours = product.FirstRewardOf(Enums::RewardType::UnlimitedLives);
      EXPECT_EQ(bundle->unlimitedLivesCountText->text, std::to_string(hours->amount) + "h") << product.productID;
      EXPECT_NE(bundle->goldIcon->sprite, nullptr) << product.productID;
    } else if (auto* extended = card->Get<Economy::ShopBundleItemExtended>()) {
      // One active cell stands for each reward, in catalogue order. The count is asserted before
      // cells are read by index, so a short row fails cleanly and is not read past its end.
      std::vector<std::string> cells;
      for (auto* cell : extended->HorizontalArea->Children()) {
        if (cell->Owner().IsActive()) cells.push_back(cell->Owner().Get<Economy::ShopBundleRewardController>()->contentText->text);
      }
      ASSERT_EQ(cells.size(), product.rewards.size()) << product.productID;
      EXPECT_EQ(cells[0], std::to_string(gold->amount));
      EXPECT_EQ(cells[1], std::to_string(product.rewards[1].amount) + "x") << "the hint entry's suffix";
    }
  }
  // Both editions must come to this number. It also keeps the test from passing on an empty
  // catalogue, where the loop would check nothing.
  EXPECT_EQ(cards, 14);
}

INSTANTIATE_TEST_SUITE_P(Editions, ShippedShopTest, ::testing::Values("tavolin", "palomir"));

// The shipped catalogue's offers: once the shop page has made their cards,
// the home page's offer column shows a button for the first not yet bought.
TEST_F(ShopFlowTest, TheShopPagesOfferCardsGiveTheHomePagesOfferColumnItsButton) {
  // The column is empty before the shop opens, which shows that making the offer cards is what
  // brings the button.
  auto* column = Engine::FindNamed("OfferColumn");
  ASSERT_NE(column, nullptr);
  EXPECT_EQ(column->transform().ChildCount(), 0);
  OpenShopPage();
  Engine::SceneObject* button = nullptr;
  for (auto* child : column->transform().Children()) {
    if (child->Owner().IsActive()) button = button ? nullptr : &child->Owner();  // one, and only one
  }
  ASSERT_NE(button, nullptr);
  auto* icon = button->transform().Find("SpecialOfferButtonIcon")->Owner().Get<Engine::Widgets::Image>();
  ASSERT_NE(icon->sprite, nullptr);
  EXPECT_EQ(icon->sprite->name, Asset<IAP::BundleImageList>("BundleImageList").Find(SpecialOffer)->bundleMenuIcon)
      << "the offer's own menu icon";
  // Its countdown label shows the offer's time left and follows the clock.
  auto* label = button->transform().Find("SpecialOfferButtonTimeLeft");
  ASSERT_NE(label, nullptr);
  auto text = [&] { return label->Owner().Get<Engine::Widgets::Text>()->text; };
  // The label changes about once a second, so a little over a second is stepped to be sure of a
  // tick. The same wait follows MoveClock, which moves the time but draws nothing by itself.
  harness->StepSeconds(1.1);
  const std::string before = text();
  EXPECT_TRUE(std::regex_match(before, std::regex(R"(\d\d:\d\d:\d\d)"))) << before;
  harness->MoveClock(60);
  harness->StepSeconds(1.1);
  EXPECT_NE(text(), before);
}

// Follows one purchase from the tap to the landed coins. The grant is checked while the coins are
// still flying: the gold is added at once and does not wait for the animation.
TEST_F(ShopFlowTest, APricePressOnThePageBuysTheGoldPackAndItsCoinsFly) {
  OpenShopPage();
  const int goldBefore = GoldAmount();
  TapPrice("ShopPage", Gold1000);
  EXPECT_EQ(GoldAmount(), goldBefore + 1000);
  EXPECT_EQ(CoinsInFlight(), 20);
  // Finding the title first proves the page is there to be searched, so the missing notice on the
  // next line means something.
  ASSERT_NE(Engine::FindNamed("ShopPageTitle"), nullptr);
  EXPECT_EQ(Engine::FindNamed("ShopPageNoInternet"), nullptr) << "the press's connection check found one";
  EXPECT_TRUE(store->Pending().empty()) << "confirmed";
  // The store's report, the grant, the events, the confirm, in that order.
  EXPECT_LT(LineOf("ProcessPurchase: PASS. Product: '1000gold_tavolin_puzzle'"), LineOf("Give gold successfully"));
  EXPECT_LT(LineOf("Give gold successfully"), LineOf("ProcessPurchase: give reward"));
  EXPECT_LT(LineOf("ProcessPurchase: give reward"), LineOf("Count of dict 15"));
  EXPECT_LT(LineOf("Count of dict 15"), LineOf("ProcessPurchase: finished"));
  ASSERT_EQ(analytics->businessEvents.size(), 1u);
  EXPECT_EQ(analytics->businessEvents[0].itemId, Gold1000);
  // Other design events are recorded as well, so only the two of interest are picked out.
  // Comparing them as a list checks their order and that each came just once.
  std::vector<std::string> named;
  for (const auto& event : analytics->designEvents) {
    if (event.name == "gold_1000" || event.name == "iap") named.push_back(event.name);
  }
  EXPECT_EQ(named, (std::vector<std::string>{"gold_1000", "iap"}));
  harness->StepSeconds(1.5);
  EXPECT_EQ(CoinsInFlight(), 0) << "landed";
}

// The pack keeps its usual id but gives 5 gold, which shows that the amount comes from the
// catalogue's reward and not from the id. The gold is still granted although no coin flies.
TEST_F(ShopFlowTest, APackOfFiveGoldFliesNoCoins) {
  UseCatalogue({Product(Gold200, "Gold", Gold(5))});
  OpenShopPage();
  const int goldBefore = GoldAmount();
  TapPrice("ShopPage", Gold200);
  EXPECT_EQ(GoldAmount(), goldBefore + 5);
  EXPECT_EQ(CoinsInFlight(), 0);
}

TEST_F(ShopFlowTest, TakingTheFreeGoldAndWatchingTheGoldVideoFlyTheirCoins) {
  OpenShopPage();
  auto& amounts = Asset<Economy::ShopGoldAmounts>("ShopGoldAmounts");
  const int goldBefore = GoldAmount();
  TapShown("ShopPage", "ShopPageFreeGoldButton");
  EXPECT_EQ(GoldAmount(), goldBefore + amounts.freeGold);
  EXPECT_EQ(CoinsInFlight(), amounts.freeGold);
  // Lets the free-gold coins land, so that the count after the video holds only the video's own
  // coins. It also moves the countdown: about 1.5 s off 21600 leaves 21598 whole seconds, shown as
  // 05:59:58.
  harness->StepSeconds(1.5);
  EXPECT_EQ(Engine::FindNamed("ShopPageFreeGoldButtonLabel")->Get<Engine::Widgets::Text>()->text, "05:59:58")
      << "the next free gold in six hours";

  TapShown("ShopPage", "ShopPageVideoButton");
  // Waits frame by frame while the video plays and stops in the frame the gold arrives, when its
  // coins have just set off. A fixed wait could find them landed.
  ASSERT_TRUE(harness->StepUntil([&] { return GoldAmount() == goldBefore + amounts.freeGold + amounts.rewardedVideo; }, 3000));
  EXPECT_EQ(CoinsInFlight(), amounts.rewardedVideo);
}

TEST_F(ShopFlowTest, NoAdsBoughtThroughItsCardIsOwnedAndItsCardGoes) {
  OpenShopPage();
  TapPrice("ShopPage", NoAdsId);
  EXPECT_TRUE(Asset<IAP::NoAds>("NoAds").IsPurchasedNoAds());
  // Checked in two places: the shop's own card collection, and below it the active children of the
  // list the player sees.
  EXPECT_EQ(Card("ShopPage", NoAdsId), nullptr);
  const auto order = CardOrder("ShopPage");
  EXPECT_EQ(std::count(order.begin(), order.end(), NoAdsId), 0);
}

// The rewards popup and its coins come with the purchased-rewards popup; here the grant.
TEST_F(ShopFlowTest, ABundleOfGoldHintsAnd24HoursGrantsThemAndAddsTheHoursToARunningPeriod) {
  auto& lives = Asset<Economy::UnlimitedLives>("UnlimitedLives");
  // Starts a one-hour period and lets ten minutes of it pass, so a purchase that began a new
  // period would show a different start time.
  lives.AddUnlimitedLives(3600);
  harness->MoveClock(600);
  OpenShopPage();
  auto& hints = Asset<Economy::PowerUp>("HintPowerUp");
  const int goldBefore = GoldAmount();
  const int hintsBefore = hints.Count();
  const auto start = lives.UnlimitedLivesStartTime();
  TapPrice("ShopPage", Legendary);  // its extended card
  EXPECT_EQ(GoldAmount(), goldBefore + 10000);
  EXPECT_EQ(hints.Count(), hintsBefore + 12);
  EXPECT_EQ(lives.UnlimitedLivesStartTime(), start) << "the same period";
  // The new hours add to the period's full length, not to the 3000 s still left: 3600 + 86400 =
  // 90000 s from the unchanged start.
  EXPECT_EQ(lives.UnlimitedTimeDuration(), 3600 + 24 * 3600);
  EXPECT_NE(Card("ShopPage", Legendary), nullptr) << "an untimed bundle's card stays";
}

// A level's buy popup, short of gold, opens the shop popup over it.
class ShopPopupFlowTest : public ShopFlowTest {
 protected:
  // Leaves the shop popup standing over the hint's buy popup. The price is missed by a single
  // gold, so any gold pack bought there is enough to complete the buy afterwards.
  void OpenFromABuyPopup() {
    auto& hint = Asset<Economy::PowerUp>("HintPowerUp");
    Asset<Levels::LevelProgress>("LevelProgress").SetCurrentLevel(2);
    // With no hints left, the hint button offers the buy that leads to the popup.
    hint.SetCount(0);
    Asset<Economy::Resource>("Gold").SetAmount(hint.Cost() - 1);
    ASSERT_TRUE(harness->Tap("PlayButton"));
    harness->StepSeconds(0.3);
    // This popup does not have to come up before the level; it is answered only when it does.
    if (Shown("PowerUpChoicePopupPreGame")) {
      ASSERT_TRUE(harness->Tap("PowerUpChoicePopupPreGamePlay"));
    }
    ASSERT_TRUE(harness->StepUntil([&] { return Levels::GameplayManager::InstanceExists(); }, 120));
    // Until the touch blocker is off and toys are on the board, the level is not ready for input
    // and a tap would be lost.
    ASSERT_TRUE(harness->StepUntil([&] { return !BlockerOn() && BoardTaps::LiveToys() > 0; }, 900));
    ASSERT_TRUE(harness->TapWhenShown("HintPowerUpButtonBuy", 900));
    ASSERT_TRUE(harness->TapWhenShown("BuyHintPowerUpPopupBuyButton"));
    ASSERT_TRUE(harness->StepUntil([&] { return ShopPopupShown(); }, 60));
    harness->StepSeconds(0.3);
  }
};

TEST_F(ShopPopupFlowTest, TheBuyPopupOpensTheRealShopAndClosingItLeadsBackToTheBuy) {
  OpenFromABuyPopup();
  EXPECT_FALSE(Content("ShopPopup")->Cards().empty()) << "the shop's cards, not a stand-in";
  ASSERT_TRUE(harness->Tap("ShopPopupClose"));
  harness->StepSeconds(0.3);
  EXPECT_FALSE(ShopPopupShown());
  // Exactly the price, so the boundary is covered as well: having just enough gold is enough. One
  // buy takes the count from 0 to 3.
  Asset<Economy::Resource>("Gold").SetAmount(Asset<Economy::PowerUp>("HintPowerUp").Cost());
  ASSERT_TRUE(harness->Tap("BuyHintPowerUpPopupBuyButton"));
  EXPECT_EQ(Asset<Economy::PowerUp>("HintPowerUp").Count(), 3);
}

// No close button is tapped here: the popup has to go by itself and leave the buy popup ready
// underneath. Gold then stands at the price less one plus 1000, so the second try succeeds.
TEST_F(ShopPopupFlowTest, AGoldPackBoughtInThePopupClosesItAndTheBuyThenGoesThrough) {
  OpenFromABuyPopup();
  const int goldBefore = GoldAmount();
  TapPrice("ShopPopup", Gold1000);
  EXPECT_EQ(GoldAmount(), goldBefore + 1000);
  harness->StepSeconds(0.3);
  EXPECT_FALSE(ShopPopupShown()) << "the purchase's success action closes the shop";
  ASSERT_TRUE(harness->Tap("BuyHintPowerUpPopupBuyButton"));
  EXPECT_EQ(Asset<Economy::PowerUp>("HintPowerUp").Count(), 3);
}

TEST_F(ShopPopupFlowTest, AFailedPurchaseLeavesThePopupOpen) {
  OpenFromABuyPopup();
  // Set only after the popup is open and before the price is tapped; Boot leaves this setting
  // alone, so it lasts for this test's run.
  Asset<SandboxStoreSettings>(SandboxStoreSettings::AssetName).purchase = SandboxStoreSettings::Purchase::Fail;
  const int goldBefore = GoldAmount();
  TapPrice("ShopPopup", Gold1000);
  harness->StepSeconds(0.3);
  EXPECT_EQ(GoldAmount(), goldBefore);
  EXPECT_TRUE(ShopPopupShown());
}

// The limited-time cards against the wall clock.
TEST_F(ShopFlowTest, AnOfferWithoutATimeLimitShowsNoTimerAndRecordsNoStart) {
  OpenShopPage();
  auto* bundle = Card("ShopPage", MasterBundle)->Get<Economy::ShopBundleItem>();
  EXPECT_FALSE(bundle->limitedTimeArea->IsActiveSelf());
  EXPECT_TRUE(bundle->outsideContentArea->IsActiveSelf()) << "its outside text instead";
  // MinValue is the answer for a product with no recorded start, so this checks that the untimed
  // bundle wrote nothing.
  EXPECT_EQ(Starts().GetBundleLastSavedTime(MasterBundle), Engine::DateTime::MinValue());
}

// Bought from its shop card, a one-time offer is bought for good: its flag
// is set, its card and its button in the offer column go, and neither comes
// back at the next start.
TEST_F(ShopFlowTest, AnOfferBoughtFromItsCardIsGoneFromTheShopAndTheColumnForGood) {
  OpenShopPage();
  auto* column = Engine::FindNamed("OfferColumn");
  ASSERT_NE(column, nullptr);
  // Counts active children only, so a button that is merely hidden counts as gone.
  auto shownButtons = [&] {
    int shown = 0;
    for (auto* child : column->transform().Children()) shown += child->Owner().IsActive();
    return shown;
  };
  ASSERT_EQ(shownButtons(), 1);
  TapPrice("ShopPage", SpecialOffer);
  harness->StepSeconds(0.5);
  EXPECT_TRUE(PlayerData::PlayerProfileManager::BuySpecial());
  EXPECT_EQ(Card("ShopPage", SpecialOffer), nullptr);
  EXPECT_NE(Card("ShopPage", DiamondOffer), nullptr) << "the other offer stays";
  // The bought flag must have reached storage before the restart, or the new run could start
  // without it.
  harness->WaitForSaves();
  Relaunch();
  OpenShopPage();
  EXPECT_EQ(Card("ShopPage", SpecialOffer), nullptr) << "not after a restart either";
}

// With the offer column's debug switch on, an offer's card counts as bought
// at once: no purchase reaches the store and nothing is granted.
TEST_F(ShopFlowTest, WithTheDebugSwitchOnAnOffersCardIsBoughtWithoutTheStore) {
  OpenShopPage();
  UI::LeftButtonsController::Instance()->DebugButtonsSwitch = true;
  const int goldBefore = GoldAmount();
  TapPrice("ShopPage", SpecialOffer);
  EXPECT_TRUE(PlayerData::PlayerProfileManager::BuySpecial());
  EXPECT_EQ(Card("ShopPage", SpecialOffer), nullptr);
  EXPECT_EQ(GoldAmount(), goldBefore);
  EXPECT_EQ(LineOf("ProcessPurchase"), -1) << "the store heard nothing";
}

TEST_F(ShopFlowTest, AnOffersStartIsRecordedOnceAndItsCountdownShowsTheTimeLeft) {
  EXPECT_TRUE(Starts().BundleTimeDatas().empty()) << "nothing recorded before a shop opens";
  // Taken before the tap on the shop button. The start must lie within 0.2 s of it, although
  // OpenShopPage takes over half a second: it is recorded as the page opens, not when the slide
  // ends.
  const std::int64_t opened = Now();
  OpenShopPage();
  auto* offer = Card("ShopPage", SpecialOffer)->Get<Economy::ShopBundleItem>();
  EXPECT_TRUE(offer->limitedTimeArea->IsActiveSelf());
  ASSERT_EQ(Starts().BundleTimeDatas().size(), 2u) << "the special and the diamond offer";
  const std::int64_t start = Starts().BundleTimeDatas()[0].lastSavedTime;
  EXPECT_NEAR(static_cast<double>(start - opened), 0.0, 0.2 * Engine::TimeSpan::TicksPerSecond) << "when the page opened";
  // Compares the whole text, so field names, their order and the catalogue order of the offers are
  // all fixed. A change to any of them shows up here.
  EXPECT_EQ(Starts().BundleTimeDataListJson(),
            R"({"bundleTimeDatas":[{"productID":"vessik_special_offer","remainingTime":7200,"lastSavedTime":)" +
                std::to_string(start) + R"(},{"productID":"vessik_special_diamond_offer","remainingTime":86400,"lastSavedTime":)" +
                std::to_string(start) + "}]}");
  harness->MoveClock(100);
  harness->StepSeconds(1.1);
  // Whole seconds, with the rest cut off by integer division, to match the count the card gives.
  const std::int64_t elapsed = (Now() - start) / Engine::TimeSpan::TicksPerSecond;
  EXPECT_EQ(offer->GetCalculatedRemainingTime(), 7200 - elapsed);
  // The label holds the value of its last tick: 7200 - 101 = 7099 s, which is 1 h 58 min 19 s.
  EXPECT_EQ(offer->limitedTimeText->text, "01:58:19") << "at the last tick, 101 s in";
  Starts().AddNewBundle(offer->ProductData());
  EXPECT_EQ(Starts().BundleTimeDatas()[0].lastSavedTime, start) << "a second AddNewBundle keeps the first start";
  Relaunch();
  EXPECT_EQ(Starts().GetBundleLastSavedTime(SpecialOffer), Engine::BinaryReader::FromBinary(start)) << "kept exactly";
}

// The plain card renews its time, unlike the extended card in the next test. The page ticks once a
// second, so after the clock jumps by 7200 s the next tick comes 7201 s from the opening, and that
// tick sets the new start. One tick later 7199 s are left, shown as 01:59:59.
TEST_F(ShopFlowTest, APlainOfferWhoseTimeRanOutStartsAgainFromNowAndStays) {
  const std::int64_t opened = Now();
  OpenShopPage();
  harness->MoveClock(7200);
  harness->StepSeconds(1.1);
  const std::int64_t renewed = Engine::BinaryWriter::ToBinary(Starts().GetBundleLastSavedTime(SpecialOffer));
  EXPECT_GE(renewed, opened + 7201 * Engine::TimeSpan::TicksPerSecond) << "renewed at the tick that found it run out";
  auto* offer = Card("ShopPage", SpecialOffer);
  ASSERT_NE(offer, nullptr);
  harness->StepSeconds(1);
  EXPECT_EQ(offer->Get<Economy::ShopBundleItem>()->limitedTimeText->text, "01:59:59");
}

TEST_F(ShopFlowTest, AnExtendedCardWhoseTimeRanOutGoesAndStaysGone) {
  // The 60 s limit allows a quick run-out. The hint reward of 3 and the magnet reward of 0 are
  // there for the cell texts: "3x" for the first, an empty text for the second.
  UseCatalogue({Product(Legendary, "ExtendedBundle",
                        Gold(100) + R"(, {"rewardType": "Hint", "amount": 3}, {"rewardType": "Magnet", "amount": 0})", 60),
                Product(Gold200, "Gold", Gold(200))});
  OpenShopPage();
  auto* card = Card("ShopPage", Legendary);
  ASSERT_NE(card, nullptr);
  auto& extended = *card->Get<Economy::ShopBundleItemExtended>();
  EXPECT_EQ(extended.limitedTimeText->text, "00:01:00");
  std::vector<std::string> cells;
  for (auto* cell : extended.HorizontalArea->Children()) {
    cells.push_back(cell->Owner().Get<Economy::ShopBundleRewardController>()->contentText->text);
  }
  EXPECT_EQ(cells, (std::vector<std::string>{"100", "3x", ""})) << "the hint's suffix; no amount for 0";
  // Uses up the full minute, and the next tick then finds no time left and takes the card away.
  harness->MoveClock(60);
  harness->StepSeconds(1.1);
  EXPECT_EQ(Card("ShopPage", Legendary), nullptr);
  EXPECT_NE(Starts().GetBundleLastSavedTime(Legendary), Engine::DateTime::MinValue()) << "its start stays";

  // The recorded start outlives the restart. When the same product is offered again, its 60 s are
  // counted from that old start and are already over, so the card must not come back.
  Relaunch();
  UseCatalogue({Product(Legendary, "ExtendedBundle", Gold(100), 60), Product(Gold200, "Gold", Gold(200))});
  OpenShopPage();
  harness->StepFrames(2);
  EXPECT_EQ(Card("ShopPage", Legendary), nullptr) << "run out for good";
}

TEST_F(ShopFlowTest, ARemovedStartIsGoneAfterARestart) {
  OpenShopPage();
  // Held by value, so the product data does not depend on the card it was read from.
  const IAP::ProductData offer = Card("ShopPage", SpecialOffer)->Get<Economy::ShopBundleItem>()->ProductData();
  Starts().RemoveBundle(offer);
  // The shop is left closed after this restart, because opening it would record a fresh start for
  // the offer and hide whether the removal was saved.
  Relaunch();
  ASSERT_EQ(Starts().BundleTimeDatas().size(), 1u);
  EXPECT_EQ(Starts().BundleTimeDatas()[0].productID, DiamondOffer);
  EXPECT_EQ(Starts().GetBundleLastSavedTime(SpecialOffer), Engine::DateTime::MinValue());
}

TEST_F(ShopFlowTest, ASpecialOfferBoughtFromItsCardGrantsItsRewardsAndKeepsItsStart) {
  OpenShopPage();
  const std::int64_t start = Starts().BundleTimeDatas()[0].lastSavedTime;
  auto& hints = Asset<Economy::PowerUp>("HintPowerUp");
  const int goldBefore = GoldAmount();
  const int hintsBefore = hints.Count();
  // Moves the time on between the recorded start and the purchase, so a start rewritten by the
  // purchase would differ from the one kept above.
  harness->MoveClock(30);
  TapPrice("ShopPage", SpecialOffer);
  EXPECT_EQ(GoldAmount(), goldBefore + 2000);
  EXPECT_EQ(hints.Count(), hintsBefore + 3) << "its PowerUps 3 as hints";
  EXPECT_EQ(Starts().BundleTimeDatas()[0].lastSavedTime, start);
  EXPECT_EQ(Card("ShopPage", SpecialOffer), nullptr) << "a one-time offer's card goes once bought";
  EXPECT_NE(Card("ShopPage", MasterBundle), nullptr) << "a bundle's card stays";
}

}  // namespace
}  // namespace Vessik::Testing
