/*
 * Plays a purchase store inside the game, with no real payment behind it. Timed answers are queued
 * by After and run by DeliverDue in the input phase. A paid purchase goes from InitiatePurchase to
 * Answer, which records it in `pending` and saves it; Deliver then hands it to the listener, at
 * once or after Approve, and ConfirmPendingPurchase takes it out of `pending`. Initialize has to
 * finish first: until `initialized` is set, FindProduct returns null and purchases are refused.
 */
#include "platform/services/SandboxStore.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "platform/services/SandboxFile.h"

namespace Vessik::Engine::Services {

using json = nlohmann::json;

SandboxStore::SandboxStore(Game& game) : game(game), durableWrites(game.Options().durableWrites), panel(game) {
  inputPhase = game.Phases().input.Subscribe(*this, [this] { DeliverDue(); });
  if (game.Options().dataFolder.empty()) return;
  path = game.Options().dataFolder / FileName;
  Read();
}

SandboxStore& SandboxStore::Install(Game& game) {
  auto& installed = game.InstallModule<StoreService>(std::make_unique<SandboxStore>(game));
  return static_cast<SandboxStore&>(installed);
}

const SandboxStoreSettings& SandboxStore::Settings() const {
  auto* authored = game.Assets().Find<SandboxStoreSettings>(SandboxStoreSettings::AssetName);
  return authored ? *authored : defaults;
}

// A repeated call only swaps the listener and starts no second round. After an authored failure
// `initializing` is cleared again, so a later call makes a fresh attempt.
void SandboxStore::Initialize(const std::vector<ProductDefinition>& definitions, StoreListener& newListener) {
  listener = &newListener;
  if (initialized || initializing) return;
  initializing = true;
  const auto& settings = Settings();
  using Initialization = SandboxStoreSettings::Initialization;
  if (settings.initialization == Initialization::Fail) {
    After(0, [this] {
      initializing = false;
      if (listener) listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
    });
    return;
  }
  products.clear();
  for (const auto& definition : definitions) {
    auto price = settings.prices.find(definition.id);
    products.push_back(StoreProduct{definition.id, definition.id, definition.kind, true, {}, settings.currencyCode,
                                    price != settings.prices.end() ? price->second : settings.defaultPrice});
  }
  // Only a slow initialisation waits, 3 seconds by default; an immediate one still goes through
  // the queue with a delay of 0.
  double delay = settings.initialization == Initialization::Slow ? settings.initializationSeconds : 0;
  After(delay, [this] {
    initializing = false;
    initialized = true;
    if (listener) listener->OnInitialized();
    // What an earlier run left unconfirmed comes back unasked, as a store delivers it.
    for (const auto& purchase : std::vector(pending)) {
      // The loop walks a copy because Deliver can erase from `pending`. An unapproved purchase
      // waits the full approvalSeconds again, as the time already waited is not stored.
      if (purchase.approved) {
        Deliver(purchase);
      } else {
        After(Settings().approvalSeconds, [this, transaction = purchase.transaction] { Approve(transaction); });
      }
    }
    if (Settings().ownedAtInitialization) {
      for (const auto& id : std::vector(owned)) Deliver(PendingPurchase{id, "restored-" + id, true});
    }
  });
}

void SandboxStore::RemoveListener(const StoreListener& gone) {
  // Comparing addresses keeps a listener that was already replaced from detaching its successor.
  if (listener == &gone) listener = nullptr;
}

const StoreProduct* SandboxStore::FindProduct(const std::string& id) const {
  // `products` is refilled only before `initialized` is set, and that flag is never cleared, so a
  // returned pointer stays valid for the life of the store.
  if (!initialized) return nullptr;
  auto found = std::find_if(products.begin(), products.end(), [&](const StoreProduct& p) { return p.id == id; });
  return found != products.end() ? &*found : nullptr;
}

StoreProduct* SandboxStore::Product(const std::string& id) {
  return const_cast<StoreProduct*>(FindProduct(id));
}

void SandboxStore::InitiatePurchase(const std::string& id) {
  if (!initialized) return Fail(id, PurchaseFailureReason::PurchasingUnavailable);
  if (!FindProduct(id)) return Fail(id, PurchaseFailureReason::ProductUnavailable);
  if (purchasing) return Fail(id, PurchaseFailureReason::ExistingPurchasePending);
  // Stays set until Answer, so a second request in the meantime fails with
  // ExistingPurchasePending.
  purchasing = id;
  const auto& settings = Settings();
  if (game.Options().headless) {
    // The outcome is captured now: an asset changed during the wait does not alter a purchase
    // already asked for.
    After(settings.purchaseSeconds, [this, id, outcome = settings.purchase] { Answer(id, outcome); });
    return;
  }
  const auto* product = FindProduct(id);
  // Buy pays as authored; a person cancels with Cancel.
  Outcome onBuy = settings.purchase == Outcome::Cancel ? Outcome::Succeed : settings.purchase;
  // The price reads like "Price: USD 0.99". purchaseSeconds plays no part here, since the person
  // at the panel sets the pace.
  panel.Show(PanelTitle,
             {"Buy " + id + "?", fmt::format("Price: {} {:.2f}", product->isoCurrencyCode, product->localizedPrice)},
             {{"Buy", [this, id, onBuy] { panel.Hide(); Answer(id, onBuy); }},
              {"Cancel", [this, id] { panel.Hide(); Answer(id, Outcome::Cancel); }}});
}

void SandboxStore::Answer(const std::string& id, Outcome outcome) {
  // Cleared before any outcome is handled, so the listener can start another purchase from within
  // its callback.
  purchasing.reset();
  switch (outcome) {
    case Outcome::Cancel: return Fail(id, PurchaseFailureReason::UserCancelled);
    case Outcome::Fail: return Fail(id, PurchaseFailureReason::PaymentDeclined);
    case Outcome::Succeed:
    case Outcome::Late: break;
  }
  PendingPurchase purchase{id, fmt::format("sandbox-{}", nextTransaction++), outcome == Outcome::Succeed};
  pending.push_back(purchase);
  // Saved before delivery, so a run that ends while the listener is working still finds the
  // purchase in the file.
  Write();
  if (purchase.approved) {
    Deliver(purchase);
  } else {
    // Captures the transaction text rather than a pointer, because `pending` may move its elements
    // before the approval is due.
    After(Settings().approvalSeconds, [this, transaction = purchase.transaction] { Approve(transaction); });
  }
}

void SandboxStore::Fail(const std::string& id, PurchaseFailureReason reason) {
  After(0, [this, id, reason] {
    if (!listener) return;
    // The listener gets a product even for an id the store does not know: one with only its two
    // ids filled in.
    StoreProduct unknown;
    unknown.id = id;
    unknown.storeSpecificId = id;
    const StoreProduct* product = FindProduct(id);
    listener->OnPurchaseFailed(product ? *product : unknown, reason);
  });
}

void SandboxStore::Approve(const std::string& transaction) {
  auto found = std::find_if(pending.begin(), pending.end(), [&](const auto& p) { return p.transaction == transaction; });
  // A transaction that is gone or already approved is ignored, so approving it twice has no
  // further effect.
  if (found == pending.end() || found->approved) return;
  found->approved = true;
  Write();
  if (initialized) Deliver(*found);
}

void SandboxStore::Deliver(const PendingPurchase& purchase) {
  StoreProduct* product = Product(purchase.id);
  if (!product || !listener) return;  // kept pending for a later initialisation
  // The receipt exists only during ProcessPurchase. The first purchase of a new store carries
  // "sandbox-1" as its TransactionID, a replayed one "restored-" and the product id.
  product->receipt = json{{"Store", "SandboxStore"}, {"TransactionID", purchase.transaction}, {"Payload", purchase.id}}.dump();
  PurchaseProcessingResult result = listener->ProcessPurchase(*product);
  product->receipt.clear();
  if (result == PurchaseProcessingResult::Complete) ConfirmPendingPurchase(purchase.id);
}

void SandboxStore::ConfirmPendingPurchase(const std::string& id) {
  // An entry still waiting for approval is passed over, and one call removes one entry even when
  // several share the id.
  auto found = std::find_if(pending.begin(), pending.end(), [&](const auto& p) { return p.id == id && p.approved; });
  if (found == pending.end()) return;  // a restored purchase: nothing is pending
  pending.erase(found);
  Own(id);
  Write();
}

void SandboxStore::Own(const std::string& id) {
  const StoreProduct* product = FindProduct(id);
  // Consumables are never recorded, and an id is recorded once, so a restore does not replay it
  // twice.
  if (product && product->kind == ProductKind::NonConsumable && std::find(owned.begin(), owned.end(), id) == owned.end()) {
    owned.push_back(id);
  }
}

void SandboxStore::RestoreTransactions(std::function<void(bool)> done) {
  After(0, [this, done = std::move(done)] {
    // `done` is called from the queue in both cases, and after a successful restore only once the
    // owned products have been offered to the listener.
    if (!initialized) return done(false);
    for (const auto& id : std::vector(owned)) Deliver(PendingPurchase{id, "restored-" + id, true});
    done(true);
  });
}

void SandboxStore::After(double seconds, std::function<void()> deliver) {
  // At least one frame later: answers never arrive inside the call that asked.
  due.push_back(Due{game.Frame().realSeconds + std::max(seconds, 0.0), std::move(deliver)});
}

void SandboxStore::DeliverDue() {
  double now = game.Frame().realSeconds;
  std::vector<Due> ready;
  // Entries not yet due move to the front and both groups keep their order. With `now` at 12.5, an
  // entry for 12.5 is ready and one for 12.6 stays. Ready entries run in the order they were
  // queued, not by their times.
  auto split = std::stable_partition(due.begin(), due.end(), [&](const Due& d) { return d.at > now; });
  std::move(split, due.end(), std::back_inserter(ready));
  due.erase(split, due.end());
  // They run from a separate list because callbacks may call After, which grows `due`; what they
  // add waits for the next DeliverDue.
  for (auto& event : ready) event.deliver();
}

void SandboxStore::Read() {
  try {
    std::optional<json> read = SandboxFile::Read(path);
    if (!read) return;
    const json& file = *read;
    // "owned" and "pending" must be present, as `at` throws without them; "approved" and
    // "nextTransaction" fall back to true and 1.
    for (const auto& id : file.at("owned")) owned.push_back(id.get<std::string>());
    for (const auto& item : file.at("pending")) {
      pending.push_back(PendingPurchase{item.at("id").get<std::string>(), item.at("transaction").get<std::string>(),
                                        item.value("approved", true)});
    }
    nextTransaction = file.value("nextTransaction", std::int64_t{1});
    if (nextTransaction < 1) throw std::runtime_error("'nextTransaction' is not a positive number");
  } catch (const std::exception& failure) {
    auto aside = SandboxFile::SetAside(path);
    Log::Warning("The sandbox store {} can not be read ({}); it is set aside as {} and starts empty", path.string(),
                 failure.what(), aside.filename().string());
    // The loops may have taken in some entries before the failure, so the lists are emptied rather
    // than left half read.
    owned.clear();
    pending.clear();
    nextTransaction = 1;
  }
}

void SandboxStore::Write() const {
  if (path.empty()) return;
  // "pending" starts as an array so that an empty list is still written, which Read requires.
  // Storing nextTransaction keeps a later run from reusing a transaction number.
  json file{{"owned", owned}, {"pending", json::array()}, {"nextTransaction", nextTransaction}};
  for (const auto& purchase : pending) {
    file["pending"].push_back(json{{"id", purchase.id}, {"transaction", purchase.transaction}, {"approved", purchase.approved}});
  }
  SandboxFile::Write(path, file, durableWrites, "sandbox store");
}

}  // namespace Vessik::Engine::Services
