// Purchases through the running game's store controller on the sandbox
// store: the store ids registered per edition and platform, a purchase's
// order from the store's report to its confirm, the store's other roads, and
// the grant rules: confirmed only once granted, a success action only for its
// own purchase, the piggy bank paying what it holds, PowerUps granting hints.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "economy/Chest.h"
#include "economy/NoAds.h"
#include "economy/PowerUp.h"
#include "economy/Purchaser.h"
#include "economy/Resource.h"
#include "economy/ShopData.h"
#include "foundation/UserData.h"
#include "platform/engine/Game.h"
#include "platform/engine/SceneObject.h"
#include "platform/crypto/Digest.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/SandboxAnalytics.h"
#include "platform/services/SandboxStore.h"
#include "scenes/GameSetup.h"
#include "support/TestGame.h"

namespace Vessik::Testing {
namespace {

using Engine::LogLevel;
using Engine::Services::RecordingAnalytics;
using Engine::Services::SandboxStore;
using Engine::Services::SandboxStoreSettings;
using Enums::Platform;

// Buys products through the game's Purchaser against a sandbox store and follows each purchase to
// the gold, hints or no-ads flag it grants, the analytics it sends and the store's list of pending
// purchases. Start builds a fresh game and Relaunch restarts it on the same data; both go through
// Boot, which installs the services, starts the game and waits for the Purchaser. Tests choose the
// store's behaviour through the shared Settings asset before they call Buy, which steps a few
// frames so that an immediate purchase is finished when it returns. A purchase stays pending until
// its reward is given, and the tests of late, failed and repeated deliveries depend on that.
constexpr const char* Gold1000 = "1000gold_tavolin_puzzle";
constexpr const char* PiggyBank = "vessik_piggy_bank";
constexpr const char* SpecialOffer = "vessik_special_offer";

class PurchaseFlowTest : public ::testing::Test {
 protected:
  void Start(const std::string& edition = "tavolin", Platform platform = Platform::Android) {
    TestGameOptions options;
    options.edition = edition;
    harness = std::make_unique<TestGame>(options);
    Boot(platform);
  }
  // A relaunch of the app on the same data folder.
  void Relaunch() {
    // The platform is read before the restart, because the asset holding it belongs to the game
    // being replaced; Boot then sets the same one on the new game.
    Platform platform = Asset<Core::UserData>("UserData").Platform();
    harness->Restart();
    Boot(platform);
  }
  void Boot(Platform platform) {
    // The services are installed before StartGame so that the starting game finds them. Each boot
    // sets the pointers again, since a relaunch brings new instances.
    if (recordAnalytics) analytics = &RecordingAnalytics::Install(game());
    store = &SandboxStore::Install(game());
    Scenes::StartGame(game());
    Asset<Core::UserData>("UserData").SetPlatform(platform);
    // With no delay a purchase completes within the three frames that Buy steps. Tests that need
    // one still under way set a longer time after Start.
    Settings().purchaseSeconds = 0;
    if (failInitialization) Settings().initialization = SandboxStoreSettings::Initialization::Fail;
    // This waits for the Purchaser to exist, not for its initialisation to succeed, so Start also
    // gets through when the store is told to fail.
    ASSERT_TRUE(harness->StepUntil([] { return IAP::Purchaser::InstanceExists(); }, 600));
    harness->StepFrames(3);
  }
  // The action may run long after this call returns, so whatever a test's lambda captures by
  // reference must live until the purchase is over.
  void Buy(const std::string& id, std::function<void()> onSuccess = nullptr) {
    IAP::Purchaser::Instance()->BuyProduct(id, std::move(onSuccess));
    harness->StepFrames(3);
  }
  SandboxStoreSettings& Settings() { return Asset<SandboxStoreSettings>(SandboxStoreSettings::AssetName); }
  int Gold() { return Asset<Economy::Resource>("Gold").Amount(); }
  int Hints() { return Asset<Economy::PowerUp>("HintPowerUp").Count(); }
  // Counts lines at Info level alone; errors are looked up through the logs directly.
  int Count(const char* text) { return harness->logs().Count(LogLevel::Info, text); }
  // Gives a line's place in the log, so that two steps of a purchase can be compared for which
  // came first.
  int LineOf(const std::string& text) { return harness->logs().LineOf(text); }
  Engine::Game& game() { return harness->game(); }
  template <typename T>
  T& Asset(const std::string& name) {
    return game().Assets().Get<T>(name);
  }

  std::unique_ptr<TestGame> harness;
  RecordingAnalytics* analytics = nullptr;
  SandboxStore* store = nullptr;
  // Boot reads this flag and the next one, so a test has to set them before it calls Start.
  bool failInitialization = false;
  bool recordAnalytics = true;  // false: the game's own analytics file
};

// The keys are the same for each edition, but the store id behind a key depends on edition and
// platform; two of the ids stand for the rest.
struct StoreIdCase {
  const char* edition;
  Platform platform;
  const char* gold1000;
  const char* noAds;
};

class StoreIdTest : public PurchaseFlowTest, public ::testing::WithParamInterface<StoreIdCase> {};

TEST_P(StoreIdTest, TheFifteenKeysAreRegisteredInOrderWithOnlyNoAdsNonConsumable) {
  Start(GetParam().edition, GetParam().platform);
  ASSERT_TRUE(IAP::Purchaser::Instance()->IsInitialized());
  EXPECT_EQ(Count("OnInitialized: PASS"), 1);
  const auto& ids = IAP::Purchaser::Instance()->ProductIds();
  // The order matters here and is not sorted by amount: gold_10000 comes before gold_1000, and
  // gold_500 is last.
  const std::vector<std::string> keys{"no_ads", "giant_bundle", "legendary_bundle", "master_bundle", "mega_bundle",
                                      "super_bundle", "special_offer_1", "special_offer_2", "piggy_bank", "gold_10000",
                                      "gold_1000", "gold_200", "gold_2500", "gold_5000", "gold_500"};
  ASSERT_EQ(ids.size(), keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(ids[i].first, keys[i]);
    const auto* product = store->FindProduct(ids[i].second);
    ASSERT_NE(product, nullptr) << ids[i].second;
    // The equality is checked both ways: the first key, no_ads, must be non-consumable, and each
    // of the others must not be.
    EXPECT_EQ(product->kind == Engine::Services::ProductKind::NonConsumable, i == 0) << keys[i];
  }
  // Counting from 0, place 10 in the list above is gold_1000 and place 0 is no_ads.
  EXPECT_EQ(ids[10].second, GetParam().gold1000);
  EXPECT_EQ(ids[0].second, GetParam().noAds);
}

// Quorrel appears twice because its ids differ between iOS and Android.
INSTANTIATE_TEST_SUITE_P(Editions, StoreIdTest,
                         ::testing::Values(StoreIdCase{"tavolin", Platform::Android, "1000gold_tavolin_puzzle", "vessik_no_ads"},
                                           StoreIdCase{"quorrel", Platform::IOS, "dl_1000gold_puzzle", "drumlet_no_ads"},
                                           StoreIdCase{"quorrel", Platform::Android, "1000gold_puzzle", "no_ads"},
                                           StoreIdCase{"palomir", Platform::Android, "1000gold_palomir", "palomir_no_ads"}));

class ShippedCatalogueTest : public PurchaseFlowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ShippedCatalogueTest, DecodesWithAProductForEveryRegisteredStoreId) {
  Start(GetParam());
  auto& shop = Asset<IAP::ShopData>("ShopData");
  shop.Init();
  ASSERT_TRUE(shop.isLoadedProductData);
  EXPECT_FALSE(harness->logs().Contains(LogLevel::Error, "ShopData"));
  const auto& ids = IAP::Purchaser::Instance()->ProductIds();
  // The sizes are compared as well as the ids, so a catalogue with a product that no key names
  // does not pass.
  ASSERT_EQ(shop.ProductDatas().size(), ids.size());
  for (const auto& [key, id] : ids) {
    const auto* product = shop.FindProduct(id);
    ASSERT_NE(product, nullptr) << key << " " << id;
    EXPECT_FALSE(product->price.empty()) << key;
    EXPECT_FALSE(product->rewards.empty()) << key;
    if (key.starts_with("gold_")) {
      ASSERT_EQ(product->rewards.size(), 1u);
      EXPECT_EQ(product->rewards[0].rType, Enums::RewardType::Gold);
      // Cutting the five characters of "gold_" leaves the amount as text: "gold_2500" gives
      // "2500", which must equal the reward's 2500.
      EXPECT_EQ(std::to_string(product->rewards[0].amount), key.substr(5)) << "a pack holds its named amount";
    }
    if (key == "no_ads") {
      ASSERT_EQ(product->rewards.size(), 1u);
      EXPECT_EQ(product->rewards[0].rType, Enums::RewardType::NoAds);
    }
    if (key == "piggy_bank") {
      EXPECT_EQ(product->rewards[0].rType, Enums::RewardType::Gold) << "gold first";
    }
    if (key.starts_with("special_offer")) {
      EXPECT_GT(product->duration, 0) << key;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Editions, ShippedCatalogueTest, ::testing::Values("quorrel", "tavolin", "palomir"));

TEST_F(PurchaseFlowTest, ACatalogueThatDoesNotDecodeIsAnErrorNamingTheProductAndTheField) {
  Start();
  auto& shop = Asset<IAP::ShopData>("ShopData");
  // The first product is valid and the second is not, and the whole catalogue is refused. The
  // message counts products from 0, hence "product 1" for the Gems entry.
  shop.SetProductDataJson(
      R"({"productDatas": [{"title": "Gold", "productID": "a", "productType": "Gold", "rewards": []},)"
      R"( {"title": "Gems", "productID": "b", "productType": "Gems", "rewards": []}]})");
  EXPECT_FALSE(shop.isLoadedProductData);
  EXPECT_TRUE(harness->logs().Contains(LogLevel::Error, "product 1 (\"Gems\"): field 'productType' is \"Gems\", not a product type"));
  // Here the product's own type is good and the fault lies one level deeper, so the message must
  // also carry the reward's index.
  shop.SetProductDataJson(
      R"({"productDatas": [{"title": "Pack", "productID": "a", "productType": "Gold", "rewards": [{"rewardType": "Gold", "amount": "lots"}]}]})");
  EXPECT_FALSE(shop.isLoadedProductData);
  EXPECT_TRUE(harness->logs().Contains(LogLevel::Error, "product 0 (\"Pack\").rewards[0]: field 'amount' is \"lots\""));
}

TEST_F(PurchaseFlowTest, APurchaseRunsItsActionBeforeTheGrantThenReportsAndIsConfirmedLast) {
  Start();
  const int goldBefore = Gold();
  // The starting values cannot be mistaken for a good result: if the action never ran, -1 would
  // not equal the gold from before and 0 would not equal the one pending purchase.
  int goldAtAction = -1;
  std::size_t pendingAtAction = 0;
  int lineAtAction = -1;
  Buy(Gold1000, [&] {
    goldAtAction = Gold();
    pendingAtAction = store->Pending().size();
    // The log's length at this moment splits it in two: with 40 entries written, places 0 to 39
    // came before the action and place 40 or later came after it.
    lineAtAction = static_cast<int>(harness->logs().Entries().size());
  });
  EXPECT_EQ(goldAtAction, goldBefore) << "the action runs before the grant";
  EXPECT_EQ(pendingAtAction, 1u) << "and before the confirm";
  EXPECT_LT(LineOf("ProcessPurchase: PASS. Product: '1000gold_tavolin_puzzle'"), lineAtAction);
  EXPECT_GE(LineOf("Give gold successfully"), lineAtAction);
  // These three comparisons chain the rest of the purchase: the gold is given, the reward is
  // reported, the dictionary count is logged, and the finish comes last.
  EXPECT_LT(LineOf("Give gold successfully"), LineOf("ProcessPurchase: give reward"));
  EXPECT_LT(LineOf("ProcessPurchase: give reward"), LineOf("Count of dict 15"));
  EXPECT_LT(LineOf("Count of dict 15"), LineOf("ProcessPurchase: finished"));
  EXPECT_EQ(Gold(), goldBefore + 1000);
  EXPECT_TRUE(store->Pending().empty()) << "confirmed once granted";

  ASSERT_EQ(analytics->businessEvents.size(), 1u);
  const auto& business = analytics->businessEvents[0];
  EXPECT_EQ(business.currency, "USD");
  EXPECT_EQ(business.amount, 8) << "the edition's authored price 8.99, whole units";
  EXPECT_EQ(business.itemId, Gold1000);
  EXPECT_EQ(business.signature, Gold1000);
  EXPECT_NE(business.receipt.find("sandbox-1"), std::string::npos) << "the store's receipt, hashed by the analytics layer";
  std::vector<std::string> named;
  // Just these two names are kept, so other design events the game has sent do not disturb the
  // comparison, while the order of the two is still checked.
  for (const auto& event : analytics->designEvents) {
    if (event.name == "gold_1000" || event.name == "iap") named.push_back(event.name);
  }
  EXPECT_EQ(named, (std::vector<std::string>{"gold_1000", "iap"}));
}

TEST_F(PurchaseFlowTest, TheAnalyticsFileHoldsThePurchasesReceiptOnlyAsItsHash) {
  // Set before Start so that Boot leaves the game's own analytics in place; the recorder's pointer
  // stays null in this test.
  recordAnalytics = false;
  Start();
  std::string receipt;
  // The receipt is copied while the action runs, when the purchase is still pending, so the hash
  // below is worked out from the very text the store issued.
  Buy(Gold1000, [&] { receipt = store->FindProduct(Gold1000)->receipt; });
  ASSERT_FALSE(receipt.empty());
  std::ifstream in(harness->dataFolder() / Engine::Services::SandboxAnalytics::FileName);
  std::vector<nlohmann::json> business;
  for (std::string line; std::getline(in, line);) {
    // Each line of the file is searched, not just the business event, since the receipt must not
    // slip out through another kind of event.
    EXPECT_EQ(line.find("sandbox-1"), std::string::npos) << "no receipt in the clear: " << line;
    auto event = nlohmann::json::parse(line);
    if (event["event"] == "business") business.push_back(event);
  }
  ASSERT_EQ(business.size(), 1u);
  // The hash is computed here from the receipt itself and compared as hex text, so a different
  // digest or a changed receipt would show.
  EXPECT_EQ(business[0]["receiptSha256"], Engine::Digest::ToHex(Engine::Digest::Sha256(receipt)));
  EXPECT_EQ(business[0]["itemId"], Gold1000);
}

// One way a purchase can end. The purchase text selects the sandbox's answer, except "unknown",
// which matches no answer and makes the test ask for an id that is not on offer.
struct RoadCase {
  const char* name;
  const char* purchase;  // the sandbox's authored answer
  bool granted;
  const char* logLine;
};

class PurchaseRoadTest : public PurchaseFlowTest, public ::testing::WithParamInterface<RoadCase> {};

TEST_P(PurchaseRoadTest, TheStoresAnswerDecidesTheGrantAndTheAction) {
  Start();
  const auto& road = GetParam();
  const int goldBefore = Gold();
  int actions = 0;
  if (std::string(road.purchase) == "cancel") Settings().purchase = SandboxStoreSettings::Purchase::Cancel;
  if (std::string(road.purchase) == "fail") Settings().purchase = SandboxStoreSettings::Purchase::Fail;
  if (std::string(road.purchase) == "late") Settings().purchase = SandboxStoreSettings::Purchase::Late;
  // The approval takes 5 s and the test steps 6 s after buying, so the late purchase has arrived
  // when the results are checked.
  Settings().approvalSeconds = 5;
  Buy(road.purchase == std::string("unknown") ? "gold_7" : Gold1000, [&] { ++actions; });
  harness->StepSeconds(6);
  // One flag decides both results: the gold and the action come together or not at all, also when
  // approval is late but the game is still running.
  EXPECT_EQ(Gold(), road.granted ? goldBefore + 1000 : goldBefore);
  EXPECT_EQ(actions, road.granted ? 1 : 0);
  EXPECT_TRUE(harness->logs().Contains(LogLevel::Info, road.logLine)) << road.logLine;
  // A purchase that was cancelled, declined or never begun must leave nothing pending either, or
  // the store would deliver it later.
  EXPECT_TRUE(store->Pending().empty());
}

// The last argument names each case after its road, so a failing test reads as "cancelled" or
// "approvedLate" instead of a bare index.
INSTANTIATE_TEST_SUITE_P(
    Roads, PurchaseRoadTest,
    ::testing::Values(
        RoadCase{"cancelled", "cancel", false,
                 "OnPurchaseFailed: FAIL. Product: '1000gold_tavolin_puzzle', PurchaseFailureReason: UserCancelled"},
        RoadCase{"failed", "fail", false,
                 "OnPurchaseFailed: FAIL. Product: '1000gold_tavolin_puzzle', PurchaseFailureReason: PaymentDeclined"},
        RoadCase{"approvedLate", "late", true, "ProcessPurchase: PASS. Product: '1000gold_tavolin_puzzle'"},
        RoadCase{"unavailable", "unknown", false,
                 "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PurchaseFlowTest, APurchaseApprovedAfterARelaunchIsGrantedUnaskedWithoutAnAction) {
  Start();
  Settings().purchase = SandboxStoreSettings::Purchase::Late;
  // Thirty seconds keep the approval well beyond the relaunch, so it can only reach the second run
  // of the game.
  Settings().approvalSeconds = 30;
  int actions = 0;
  Buy(Gold1000, [&] { ++actions; });
  const int goldBefore = Gold();
  Relaunch();
  EXPECT_EQ(Gold(), goldBefore) << "not approved yet";
  harness->StepSeconds(Settings().approvalSeconds + 1);
  EXPECT_EQ(Gold(), goldBefore + 1000);
  // The action lived in the memory of the closed game and cannot be kept across a restart, but the
  // purchase is paid all the same.
  EXPECT_EQ(actions, 0);
  EXPECT_TRUE(store->Pending().empty());
}

TEST_F(PurchaseFlowTest, TheActionOfABuyerGoneBeforeItsPurchaseCompletedNeverRuns) {
  Start();
  // The purchase takes a second, which leaves time to destroy the buyer while it is still under
  // way.
  Settings().purchaseSeconds = 1;
  auto& buyer = game().Scenes().FindByName("master")->CreateObject("Buyer");
  int actions = 0;
  const int goldBefore = Gold();
  // The third argument ties the action to the buyer's life. Buy passes no owner and steps frames
  // at once, so the Purchaser is called directly.
  IAP::Purchaser::Instance()->BuyProduct(Gold1000, [&] { ++actions; }, &buyer);
  Engine::Destroy(buyer);
  harness->StepSeconds(2);
  EXPECT_EQ(actions, 0);
  EXPECT_EQ(Gold(), goldBefore + 1000) << "the purchase itself is still granted";
}

TEST_F(PurchaseFlowTest, WithoutAnInitialisedStoreNothingIsBought) {
  failInitialization = true;
  Start();
  EXPECT_TRUE(harness->logs().Contains(LogLevel::Info, "OnInitializeFailed InitializationFailureReason:PurchasingUnavailable"));
  const int goldBefore = Gold();
  Buy(Gold1000);
  IAP::Purchaser::Instance()->RestorePurchases();
  // Each refused call must log its own line once and leave the gold alone.
  EXPECT_EQ(Count("BuyProductID FAIL. Not initialized."), 1);
  EXPECT_EQ(Count("RestorePurchases FAIL. Not initialized."), 1);
  EXPECT_EQ(Gold(), goldBefore);
}

TEST_F(PurchaseFlowTest, RestoreReplaysNoAdsOnIosAndIsNotSupportedOnAndroid) {
  Start("tavolin", Platform::IOS);
  Buy("vessik_no_ads");
  ASSERT_TRUE(Asset<IAP::NoAds>("NoAds").IsPurchasedNoAds());
  // Clearing the flag by hand means that only the restore can set it again, which is what the last
  // check on iOS relies on.
  Asset<IAP::NoAds>("NoAds").SetIsPurchasedNoAds(false);  // a reinstall forgot it
  IAP::Purchaser::Instance()->RestorePurchases();
  harness->StepFrames(3);
  EXPECT_EQ(Count("RestorePurchases started ..."), 1);
  EXPECT_EQ(Count("RestorePurchases continuing: True. If no further messages, no purchases available to restore."), 1);
  EXPECT_TRUE(Asset<IAP::NoAds>("NoAds").IsPurchasedNoAds());

  // The platform is changed in the running game, so the Purchaser has to look it up at each
  // restore and not remember it from its start.
  Asset<Core::UserData>("UserData").SetPlatform(Platform::Android);
  IAP::Purchaser::Instance()->RestorePurchases();
  harness->StepFrames(3);
  EXPECT_EQ(Count("RestorePurchases FAIL. Not supported on this platform. Current = Android"), 1);
}

TEST_F(PurchaseFlowTest, APurchaseTheCatalogueDoesNotListStaysPendingAndIsGrantedOnceWhenListed) {
  Start();
  auto& shop = Asset<IAP::ShopData>("ShopData");
  const std::string authored = shop.ProductDataJson();
  // The store still sells the product and reports it as bought, but with an empty catalogue there
  // is no reward to look up, so it cannot be granted or confirmed.
  shop.SetProductDataJson(R"({"productDatas": []})");
  const int goldBefore = Gold();
  Buy(Gold1000);
  EXPECT_EQ(Gold(), goldBefore);
  EXPECT_TRUE(harness->logs().Contains(LogLevel::Error, "'1000gold_tavolin_puzzle' is not offered by the store or not in the catalogue"));
  ASSERT_EQ(store->Pending().size(), 1u) << "left for the store to deliver again";

  // The pending purchase is delivered again during the start and finds its reward this time.
  Relaunch();  // the authored catalogue lists it again
  EXPECT_EQ(Gold(), goldBefore + 1000);
  EXPECT_TRUE(store->Pending().empty());
  // A second relaunch shows that the confirm reached the store: had the purchase stayed pending,
  // the gold would now be 2000 above the start.
  Relaunch();
  EXPECT_EQ(Gold(), goldBefore + 1000) << "granted once";
}

TEST_F(PurchaseFlowTest, AFailedPiggyPurchaseLeavesItsActionToNoOtherPurchaseNorTouchesThePiggyBank) {
  Start();
  auto& piggy = Asset<Economy::Chest>("PiggyBank");
  piggy.SetAmount(600);
  int piggyActions = 0;
  int goldActions = 0;
  const int goldBefore = Gold();
  // The answer is set before each purchase. The gold one is left waiting for approval, and the
  // piggy bank's then fails while it waits.
  Settings().purchase = SandboxStoreSettings::Purchase::Late;
  Settings().approvalSeconds = 5;
  Buy(Gold1000, [&] { ++goldActions; });
  Settings().purchase = SandboxStoreSettings::Purchase::Fail;
  // The piggy bank's buyer empties it once its purchase is done.
  Buy(PiggyBank, [&] { ++piggyActions; piggy.SetAmount(0); });
  harness->StepSeconds(6);  // the gold purchase is approved
  EXPECT_EQ(piggyActions, 0);
  EXPECT_EQ(goldActions, 1);
  EXPECT_EQ(piggy.Amount(), 600);
  EXPECT_EQ(Gold(), goldBefore + 1000);
  Settings().purchase = SandboxStoreSettings::Purchase::Succeed;

  // After a new decode, the piggy bank pays what it holds then, and is emptied.
  piggy.SetAmount(740);
  Asset<IAP::ShopData>("ShopData").Init();
  // This action does not empty the piggy bank, so the 0 found afterwards comes from the grant
  // itself.
  Buy(PiggyBank, [&] { ++piggyActions; });
  EXPECT_EQ(piggyActions, 1);
  // The first purchase gave 1000 and the piggy bank pays the 740 it holds, not the 1500 its
  // catalogue entry lists.
  EXPECT_EQ(Gold(), goldBefore + 1000 + 740);
  EXPECT_EQ(piggy.Amount(), 0);
  // The held amount must replace the listed one for that grant alone. If it were written into the
  // catalogue, a later purchase would start from 740.
  const auto* listed = Asset<IAP::ShopData>("ShopData").FindProduct(PiggyBank);
  ASSERT_NE(listed, nullptr);
  EXPECT_EQ(listed->rewards[0].amount, 1500) << "the catalogue itself is not changed";
}

TEST_F(PurchaseFlowTest, APowerUpsRewardGrantsItsAmountOfHintsEveryTime) {
  Start();
  const int hintsBefore = Hints();
  Buy(SpecialOffer);
  Buy(SpecialOffer);
  // Each offer carries three hints, so two purchases make six. Buying twice also shows that the
  // first was finished and did not block the second.
  EXPECT_EQ(Hints(), hintsBefore + 6);
}

}  // namespace
}  // namespace Vessik::Testing
