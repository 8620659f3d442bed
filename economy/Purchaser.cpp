/*
 * Sells the shop's products through the platform store and hands out what was bought. Set-up turns
 * each product key into the store id of the running edition and platform and registers it with
 * this object as the store's listener. A purchase first records the caller's success action under
 * its store id, then goes to the store, which answers through ProcessPurchase or OnPurchaseFailed.
 * Success runs the recorded action, gives the reward and sends analytics; each failure path
 * discards the action. Set-up has to be complete before a purchase, a price query or a restore can
 * succeed.
 */
#include "economy/Purchaser.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "economy/RewardController.h"
#include "economy/ShopData.h"
#include "foundation/InternetChecker.h"
#include "foundation/UserData.h"
#include "foundation/analytics/EventSender.h"
#include "ui/NoInternetPopupOpener.h"
#include "platform/engine/Log.h"
#include "platform/services/AnalyticsService.h"

namespace Vessik::IAP {

using namespace Engine::Services;
using Enums::GameType;
using Enums::Platform;

namespace {
// One row per product: the key is the same in every edition, while the id is what the store knows.
// The order of the ids must match the columns returned by ColumnOf.
struct StoreIds {
  const char* key;
  std::array<const char*, 4> ids;  // Quorrel on IOS, Quorrel elsewhere, Tavolin, Palomir
};

// In the order the keys are registered.
const std::array<StoreIds, Purchaser::ProductKeyCount> StoreIdTable{{
    {"no_ads", {"drumlet_no_ads", "no_ads", "vessik_no_ads", "palomir_no_ads"}},
    {"giant_bundle", {"drumlet_giant_bundle", "drumlet_giant_bundle", "vessik_giant_bundle", "palomir_giant_bundle"}},
    {"legendary_bundle",
     {"drumlet_legendary_bundle", "drumlet_legendary_bundle", "vessik_legendary_bundle", "palomir_legendary_bundle"}},
    {"master_bundle", {"drumlet_bundle", "drumlet_bundle", "vessik_bundle", "palomir_bundle"}},
    {"mega_bundle", {"drumlet_mega_bundle", "drumlet_mega_bundle", "vessik_mega_bundle", "palomir_mega_bundle"}},
    {"super_bundle",
     {"drumlet_super_match_bundle", "drumlet_super_match_bundle", "vessik_super_match_bundle", "palomir_super_bundle"}},
    {"special_offer_1", {"drumlet_special_offer_1", "drumlet_special_offer", "vessik_special_offer", "palomir_special_offer"}},
    {"special_offer_2",
     {"drumlet_special_diamond_offer", "drumlet_special_diamond_offer", "vessik_special_diamond_offer",
      "palomir_special_diamond_offer"}},
    {"piggy_bank", {"drumlet_piggy_bank", "match_piggy_bank", "vessik_piggy_bank", "palomir_piggy_bank"}},
    {"gold_10000", {"dl_10000gold_puzzle", "10000gold_puzzle", "10000gold_tavolin_puzzle", "10000gold_palomir"}},
    {"gold_1000", {"dl_1000gold_puzzle", "1000gold_puzzle", "1000gold_tavolin_puzzle", "1000gold_palomir"}},
    {"gold_200", {"dl_200gold_puzzle", "200gold_puzzle", "200gold_tavolin_puzzle", "200gold_palomir"}},
    {"gold_2500", {"dl_2500gold_puzzle", "2500gold_puzzle", "2500gold_tavolin_puzzle", "2500gold_palomir"}},
    {"gold_5000", {"dl_5000gold_puzzle", "5000gold_puzzle", "5000gold_tavolin_puzzle", "5000gold_palomir"}},
    {"gold_500", {"dl_500gold_puzzle", "500gold_puzzle", "500gold_tavolin_puzzle", "500gold_palomir"}},
}};

// The platform matters for Quorrel only. An edition value outside the enum falls through to column
// 1, the ids of Quorrel outside IOS.
std::size_t ColumnOf(GameType edition, Platform platform) {
  switch (edition) {
    case GameType::Quorrel: return platform == Platform::IOS ? 0 : 1;
    case GameType::Tavolin: return 2;
    case GameType::Palomir: return 3;
  }
  return 1;
}

bool IsApple(Platform platform) { return platform == Platform::IOS; }
}  // namespace

// An unknown key gives an empty string. For example, gold_500 in Palomir reads column 3 and gives
// 500gold_palomir on either platform.
std::string Purchaser::StoreIdOf(const std::string& key, GameType edition, Platform platform) {
  for (const auto& row : StoreIdTable) {
    if (key == row.key) return row.ids[ColumnOf(edition, platform)];
  }
  return {};
}

const std::vector<std::string>& Purchaser::ProductKeys() {
  // Built once, on the first call, and shared afterwards, so the returned reference stays valid
  // for callers.
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> all;
    for (const auto& row : StoreIdTable) all.emplace_back(row.key);
    return all;
  }();
  return keys;
}

void Purchaser::OnWake() {
  Singleton::OnWake();
  // Before set-up the ids are those of Quorrel on other platforms.
  piggyBank = StoreIdOf("piggy_bank", GameType::Quorrel, Platform::Android);
}

void Purchaser::OnStart() {
  if (!StoreService::Current().IsInitialized()) InitializePurchasing();
}

void Purchaser::OnDestroyed() {
  // During shutdown the game or its store module may already be gone, so both are looked up
  // without assuming they exist. Removing the listener keeps the store from calling a destroyed
  // object.
  if (!Engine::Game::HasCurrent()) return;
  if (auto* store = Engine::Game::Current().FindModule<StoreService>()) store->RemoveListener(*this);
}

bool Purchaser::IsInitialized() const { return StoreService::Current().IsInitialized(); }

void Purchaser::InitializePurchasing() {
  if (IsInitialized()) return;
  // Without userData the ids are those of Quorrel on Android, the same choice OnWake makes for
  // piggyBank.
  const GameType edition = userData ? userData->GameType() : GameType::Quorrel;
  const Platform platform = userData ? userData->Platform() : Platform::Android;
  productIds.clear();  // a repeated set-up overwrites its entries
  std::vector<ProductDefinition> products;
  for (const auto& key : ProductKeys()) {
    std::string id = StoreIdOf(key, edition, platform);
    productIds.emplace_back(key, id);
    // no_ads is a lasting entitlement, bought once; the other products are used up and can be
    // bought again.
    products.push_back({id, key == "no_ads" ? ProductKind::NonConsumable : ProductKind::Consumable});
  }
  piggyBank = StoreIdOf("piggy_bank", edition, platform);
  Engine::Log::Info("Test 123 " + StoreIdOf("special_offer_2", edition, platform));
  StoreService::Current().Initialize(products, *this);
}

void Purchaser::OnInitialized() { Engine::Log::Info("OnInitialized: PASS"); }

void Purchaser::OnInitializeFailed(InitializationFailureReason reason) {
  Engine::Log::Info(std::string("OnInitializeFailed InitializationFailureReason:") + NameOf(reason));
}

// productId is the store id, not the product key. The owner is optional: when one is given, the
// action runs only if that object still exists once the purchase succeeds.
void Purchaser::BuyProduct(const std::string& productId, Action onSuccess, Engine::ObjectRef<Engine::Object> owner) {
  // Read before owner is moved into the entry. The flag later tells a purchase without an owner
  // from one whose owner has since been destroyed, as both then give a null reference.
  const bool hasOwner = owner.Get() != nullptr;
  DropSuccessAction(productId);  // the store runs one purchase of a product at a time
  // Recorded before the store is asked, so the action is in place however soon the answer comes.
  _onSuccessActions.push_back(SuccessAction{productId, std::move(onSuccess), std::move(owner), hasOwner});
  BuyProductID(productId);
}

void Purchaser::BuyProductID(const std::string& productId) {
  if (!IsInitialized()) {
    Engine::Log::Info("BuyProductID FAIL. Not initialized.");
    // Each early exit discards the recorded action; otherwise a later purchase of the same product
    // could run it.
    DropSuccessAction(productId);
    return;
  }
  const StoreProduct* product = StoreService::Current().FindProduct(productId);
  if (!product || !product->availableToPurchase) {
    Engine::Log::Info("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    DropSuccessAction(productId);
    return;
  }
  Engine::Log::Info("Purchasing product asynchronously: '" + productId + "'");
  StoreService::Current().InitiatePurchase(productId);
}

PurchaseProcessingResult Purchaser::ProcessPurchase(const StoreProduct& purchased) {
  // The catalogue is decoded on demand, because a purchase may arrive before anything else has
  // loaded it.
  if (shopData && !shopData->isLoadedProductData) shopData->DecodeProductData();
  const StoreProduct* product = StoreService::Current().FindProduct(purchased.id);
  const bool listed = shopData && shopData->FindProduct(purchased.id);
  // These checks come before the action and the reward, so a purchase left pending has had no
  // effect here and its recorded action is kept.
  if (!product || !product->availableToPurchase || !listed) {
    Engine::Log::Error("ProcessPurchase: FAIL. Product: '{}' is not offered by the store or not in the catalogue; it stays pending",
                       purchased.id);
    return PurchaseProcessingResult::Pending;
  }
  Engine::Log::Info("ProcessPurchase: PASS. Product: '" + purchased.id + "'");
  // The entry is taken out of the list before its action runs, so an action that buys the same
  // product again records a fresh entry without disturbing this one. A purchase without an entry
  // still gets its reward.
  std::optional<SuccessAction> asked = TakeSuccessAction(purchased.id);
  // The action runs before the reward is given, so it can not count on the new balance. A
  // destroyed owner skips the action but not the reward.
  if (asked && asked->action && (!asked->hasOwner || asked->owner.Get())) asked->action();
  _rewardController->GiveReward(purchased.id);
  Engine::Log::Info("ProcessPurchase: give reward");
  SendPurchaseEvents(purchased);
  Engine::Log::Info("ProcessPurchase: finished");
  return PurchaseProcessingResult::Complete;
}

void Purchaser::SendPurchaseEvents(const StoreProduct& product) const {
  BusinessEvent event;
  event.currency = product.isoCurrencyCode;
  // The fraction is cut off, not rounded: a price of 4.99 is sent as 4.
  event.amount = static_cast<int>(std::trunc(product.localizedPrice));
  event.itemType = event.itemId = event.cartType = event.signature = product.id;
  event.receipt = product.receipt;
  AnalyticsService::Current().NewBusinessEvent(event);
  Engine::Log::Info("Count of dict " + std::to_string(productIds.size()));
  // Looks up the product key from the store id, so the event carries the same name in every
  // edition. Without a match only the general iap event is sent.
  for (const auto& [key, id] : productIds) {
    if (id == product.id) {
      Analytics::EventSender::SendEvent(key, "", "count", 1, true);
      break;
    }
  }
  Analytics::EventSender::SendEvent("iap", "", "count", 1, false);
}

void Purchaser::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) {
  // A failed or cancelled purchase must not leave its action behind for a later success.
  DropSuccessAction(product.id);
  Engine::Log::Info(fmt::format("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}", product.storeSpecificId,
                                NameOf(reason)));
}

// Removes and returns the entry for a store id, or nothing when there is none. BuyProduct drops an
// older entry before adding one, so a product has at most one and the first match is enough.
std::optional<Purchaser::SuccessAction> Purchaser::TakeSuccessAction(const std::string& productId) {
  auto found = std::find_if(_onSuccessActions.begin(), _onSuccessActions.end(),
                            [&](const SuccessAction& asked) { return asked.productId == productId; });
  if (found == _onSuccessActions.end()) return std::nullopt;
  // Moved out first, because erasing destroys the element and invalidates the iterator.
  SuccessAction taken = std::move(*found);
  _onSuccessActions.erase(found);
  return taken;
}

void Purchaser::DropSuccessAction(const std::string& productId) { TakeSuccessAction(productId); }

void Purchaser::RestorePurchases() {
  if (!IsInitialized()) {
    Engine::Log::Info("RestorePurchases FAIL. Not initialized.");
    return;
  }
  const Platform platform = userData ? userData->Platform() : Platform::Android;
  // Restoring is offered on IOS only; elsewhere the call ends with the connectivity check.
  if (!IsApple(platform)) {
    Engine::Log::Info(fmt::format("RestorePurchases FAIL. Not supported on this platform. Current = {}", Enums::ToString(platform)));
    CheckConnectivity();
    return;
  }
  Engine::Log::Info("RestorePurchases started ...");
  // The answer may come after this object is destroyed, so the callback holds an object reference
  // and tests it instead of capturing a plain this.
  StoreService::Current().RestoreTransactions([self = Engine::ObjectRef<Purchaser>(this)](bool result) {
    if (!self) return;
    Engine::Log::Info(fmt::format("RestorePurchases continuing: {}. If no further messages, no purchases available to restore.",
                                  result ? "True" : "False"));
    self->CheckConnectivity();
  });
}

void Purchaser::CheckConnectivity() const {
  auto* checker = Core::InternetChecker::Instance();
  if (!checker) return;
  checker->StartTask(checker->CheckPings([](bool reachable) {
    if (reachable) return;
    // The popup opener is looked up when the ping result arrives, not when the check starts, since
    // the scene may have changed in between.
    if (auto* opener = UI::NoInternetPopupOpener::Instance()) opener->ShowNoInternetPopup();
  }, false));
}

// Returns an empty string before set-up or when the product is unknown or unavailable, so callers
// need to handle a missing price.
std::string Purchaser::GetProducePriceFromStore(const std::string& productId) const {
  const StoreProduct* product = IsInitialized() ? StoreService::Current().FindProduct(productId) : nullptr;
  if (!product || !product->availableToPurchase) {
    Engine::Log::Info("Returned value else " + productId + " empty");
    return {};
  }
  // Only US dollars get a symbol; other currencies put their code directly before the number. A
  // price of 4.99 reads $4.99 in USD and EUR4.99 in EUR.
  std::string currency = product->isoCurrencyCode == "USD" ? "$" : product->isoCurrencyCode;
  std::string price = fmt::format("{}", product->localizedPrice);
  Engine::Log::Info(fmt::format("Returned value {0}: {1}{2}", productId, currency, price));
  return currency + price;
}

}  // namespace Vessik::IAP
