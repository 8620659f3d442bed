/*
 * Plays purchases through the sandbox store with a listener that writes down each callback as a
 * short text, so a test compares whole sequences of events. Start adds the settings, installs the
 * store, initialises it and steps the frames in which the answer arrives. Restart does the same in
 * a new run over the same data folder, which is how the tests see what the store file carries from
 * one run to the next. Purchases are asked for in one frame and answered in a later one.
 */
#include "platform/services/SandboxStore.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/TestGame.h"

namespace Vessik::Engine::Services {
namespace {

// Writes down what the store says, and answers every purchase as told.
class ListeningShop : public StoreListener {
 public:
  void OnInitializeFailed(InitializationFailureReason reason) override { heard.push_back(std::string("init failed ") + NameOf(reason)); }
  PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) override {
    heard.push_back("purchase " + product.id);
    receipts.push_back(product.receipt);
    return answer;
  }
  void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override {
    heard.push_back("failed " + product.id + " " + NameOf(reason));
  }
  void OnInitialized() override { heard.push_back("initialized"); }

  // Complete finishes a purchase on delivery. Pending leaves it with the store until
  // ConfirmPendingPurchase.
  PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
  std::vector<std::string> heard;
  std::vector<std::string> receipts;
};

// One product of each kind, because only the non-consumable becomes owned while the consumable can
// only be pending.
const std::vector<ProductDefinition> Products{{"no_ads", ProductKind::NonConsumable}, {"gold_1000", ProductKind::Consumable}};

class SandboxStoreTest : public ::testing::Test {
 protected:
  SandboxStore& Start(nlohmann::json settings = nlohmann::json::object()) {
    // The settings go in before the store is installed and initialised, so they already decide how
    // initialisation ends.
    test.game().Assets().Add<SandboxStoreSettings>(SandboxStoreSettings::AssetName, settings);
    auto& store = SandboxStore::Install(test.game());
    store.Initialize(Products, shop);
    test.StepFrames(2);
    return store;
  }
  SandboxStore& Restart(nlohmann::json settings = nlohmann::json::object()) {
    test.Restart();
    // Only the heard events are cleared. The receipts stay, so a test can compare one from before
    // the restart with one from after it.
    shop.heard.clear();
    return Start(std::move(settings));
  }
  nlohmann::json Stored() {
    std::ifstream in(test.dataFolder() / SandboxStore::FileName);
    return nlohmann::json::parse(in);
  }

  Testing::TestGame test;
  ListeningShop shop;
};

struct Road {
  const char* name;
  const char* purchase;
  std::vector<std::string> heard;  // after "initialized"
  std::size_t pendingAfter;
};

TEST_F(SandboxStoreTest, EachAuthoredPurchaseOutcomeReachesTheListener) {
  const std::vector<Road> roads{
      {"succeed", "succeed", {"purchase gold_1000"}, 0},
      {"cancelled", "cancel", {"failed gold_1000 UserCancelled"}, 0},
      {"failed", "fail", {"failed gold_1000 PaymentDeclined"}, 0},
  };
  for (const auto& road : roads) {
    SCOPED_TRACE(road.name);
    // Each row runs in a new game, so its events start again at "initialized". With
    // purchaseSeconds at 0 the outcome needs only the next frames.
    auto& store = Restart({{"purchase", road.purchase}, {"purchaseSeconds", 0}});
    store.InitiatePurchase("gold_1000");
    EXPECT_EQ(shop.heard.size(), 1u) << "never inside the call";
    test.StepFrames(2);
    std::vector<std::string> expected{"initialized"};
    expected.insert(expected.end(), road.heard.begin(), road.heard.end());
    EXPECT_EQ(shop.heard, expected);
    EXPECT_EQ(store.Pending().size(), road.pendingAfter);
  }
}

TEST_F(SandboxStoreTest, APurchaseApprovedLateArrivesAfterTheApprovalTimeAlsoAcrossARestart) {
  auto& store = Start({{"purchase", "late"}, {"purchaseSeconds", 0}, {"approvalSeconds", 5}});
  store.InitiatePurchase("gold_1000");
  // One second is short of the 5 s approval time: the purchase is stored as not approved, and the
  // listener hears nothing of it.
  test.StepSeconds(1);
  EXPECT_EQ(shop.heard, std::vector<std::string>{"initialized"});
  ASSERT_EQ(Stored()["pending"].size(), 1u);
  EXPECT_FALSE(Stored()["pending"][0]["approved"].get<bool>());

  auto& again = Restart({{"purchase", "late"}, {"approvalSeconds", 5}});
  // Six seconds is more than the whole approval time, so it is enough even if the wait starts
  // afresh with the new run.
  test.StepSeconds(6);
  EXPECT_EQ(shop.heard, (std::vector<std::string>{"initialized", "purchase gold_1000"}));
  EXPECT_TRUE(again.Pending().empty());
}

TEST_F(SandboxStoreTest, APurchaseLeftPendingComesBackUnaskedAtTheNextInitialisationUntilConfirmed) {
  shop.answer = PurchaseProcessingResult::Pending;
  auto& store = Start({{"purchaseSeconds", 0}});
  store.InitiatePurchase("gold_1000");
  test.StepFrames(2);
  ASSERT_EQ(store.Pending().size(), 1u);
  const std::string receipt = shop.receipts.back();
  // The receipt text contains the transaction id, so equal receipts further down mean the same
  // purchase and not a new one.
  EXPECT_NE(receipt.find(store.Pending()[0].transaction), std::string::npos);

  auto& again = Restart();
  // Nobody asked for a purchase in this run: the store delivered the unfinished one by itself. The
  // listener still answers Pending, so it stays until it is confirmed.
  EXPECT_EQ(shop.heard, (std::vector<std::string>{"initialized", "purchase gold_1000"}));
  EXPECT_EQ(shop.receipts.back(), receipt) << "the same transaction, delivered again";
  again.ConfirmPendingPurchase("gold_1000");
  EXPECT_TRUE(again.Pending().empty());

  Restart();
  EXPECT_EQ(shop.heard, std::vector<std::string>{"initialized"});
}

TEST_F(SandboxStoreTest, OwnedNonConsumablesAreRestoredAndComeBackAtInitialisationWhenSet) {
  auto& store = Start({{"purchaseSeconds", 0}});
  store.InitiatePurchase("no_ads");
  test.StepFrames(2);
  store.InitiatePurchase("gold_1000");
  test.StepFrames(2);
  EXPECT_EQ(store.Owned(), std::vector<std::string>{"no_ads"}) << "only the non-consumable is owned";

  auto& again = Restart();
  // Owned products are not delivered at initialisation by default. They come when
  // RestoreTransactions is called, or at the start when ownedAtInitialization is set.
  EXPECT_EQ(shop.heard, std::vector<std::string>{"initialized"});
  bool answered = false;
  again.RestoreTransactions([&](bool ok) { answered = ok; });
  test.StepFrames(2);
  EXPECT_TRUE(answered);
  EXPECT_EQ(shop.heard, (std::vector<std::string>{"initialized", "purchase no_ads"}));

  Restart({{"ownedAtInitialization", true}});
  EXPECT_EQ(shop.heard, (std::vector<std::string>{"initialized", "purchase no_ads"}));
}

TEST_F(SandboxStoreTest, PurchasesBeforeInitialisationOrOfUnknownProductsFail) {
  auto& store = SandboxStore::Install(test.game());
  store.InitiatePurchase("gold_1000");
  test.StepFrames(2);
  EXPECT_EQ(shop.heard, std::vector<std::string>{}) << "no listener yet: nobody hears";
  store.Initialize(Products, shop);
  // Asked for in the same frame as Initialize, which has not finished yet. The failure is kept for
  // a later frame, so "initialized" is heard first.
  store.InitiatePurchase("gold_1000");
  test.StepFrames(2);
  EXPECT_EQ(shop.heard, (std::vector<std::string>{"initialized", "failed gold_1000 PurchasingUnavailable"}));
  // The store is ready by now, so the reason changes: this id is not among the products it was
  // given.
  store.InitiatePurchase("gold_7");
  test.StepFrames(2);
  EXPECT_EQ(shop.heard.back(), "failed gold_7 ProductUnavailable");
  EXPECT_EQ(store.FindProduct("gold_7"), nullptr);
}

TEST_F(SandboxStoreTest, InitialisationFailsOrIsSlowAsAuthored) {
  Start({{"initialization", "fail"}});
  EXPECT_EQ(shop.heard, std::vector<std::string>{"init failed PurchasingUnavailable"});
  // Restart steps only two frames, far less than the 2 s this initialisation takes, so the store
  // is not ready when it returns.
  auto& slow = Restart({{"initialization", "slow"}, {"initializationSeconds", 2}});
  EXPECT_FALSE(slow.IsInitialized());
  test.StepSeconds(2.5);
  EXPECT_TRUE(slow.IsInitialized());
  EXPECT_EQ(shop.heard, std::vector<std::string>{"initialized"});
}

TEST_F(SandboxStoreTest, AuthoredPricesAreTheProductsAndAnOutOfRangeSettingKeepsItsDefault) {
  // Three settings are out of range and one price is good. The bad ones are reported by field and
  // do not stop the good one: gold_1000 costs 4.99, while no_ads falls back to 0.99.
  auto& store = Start({{"prices", {{"gold_1000", 4.99}, {"no_ads", -1}}}, {"purchaseSeconds", -2}, {"purchase", "maybe"}});
  EXPECT_DOUBLE_EQ(store.FindProduct("gold_1000")->localizedPrice, 4.99);
  EXPECT_DOUBLE_EQ(store.FindProduct("no_ads")->localizedPrice, 0.99);
  EXPECT_EQ(store.FindProduct("no_ads")->isoCurrencyCode, "USD");
  EXPECT_TRUE(test.logs().Contains(LogLevel::Error, "SandboxStoreSettings (made in code): field 'prices.no_ads' is -1"));
  EXPECT_TRUE(test.logs().Contains(LogLevel::Error, "field 'purchaseSeconds' is -2, not 0 or more"));
  EXPECT_TRUE(test.logs().Contains(LogLevel::Error, "field 'purchase' is \"maybe\""));
}

TEST_F(SandboxStoreTest, ADamagedFileIsSetAsideWithAWarningAndTheStoreStartsEmpty) {
  {
    // The inner block closes the stream, so the text is on disk before the store is started.
    std::ofstream out(test.dataFolder() / SandboxStore::FileName);
    // This is valid JSON, but "pending" is a number where a list belongs. The file is dropped as a
    // whole, so the well-formed "owned" list is not taken over either.
    out << "{\"owned\": [\"no_ads\"], \"pending\": 3}";
  }
  auto& store = Start();
  EXPECT_TRUE(store.Owned().empty());
  EXPECT_TRUE(test.logs().Contains(LogLevel::Warning, "The sandbox store"));
  EXPECT_TRUE(std::filesystem::exists(test.dataFolder() / "store.json.damaged"));
}

}  // namespace
}  // namespace Vessik::Engine::Services
