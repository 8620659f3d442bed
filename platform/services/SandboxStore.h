#pragma once
// The store of desktop and headless runs. It answers as SandboxStoreSettings
// says (read at each step; without the asset, every purchase succeeds). A
// purchase in a windowed run is a sandbox panel with Buy and Cancel; a
// headless run answers as authored after the authored latency. Approved
// purchases stay pending until the listener confirms them, and bought
// non-consumables are owned for good: both are kept in "store.json" in the
// data folder, human-readable and rewritten whole on every change, so a
// pending purchase comes back at the next initialisation, also in a later
// run. A damaged file is set aside as "store.json.damaged" with a warning and
// the store starts empty.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/services/SandboxPanel.h"
#include "platform/services/SandboxStoreSettings.h"
#include "platform/services/StoreService.h"

namespace Vessik::Engine {
class Game;
}

namespace Vessik::Engine::Services {

class SandboxStore : public StoreService, public Object {
 public:
  static constexpr const char* FileName = "store.json";
  static constexpr const char* PanelTitle = "Sandbox store purchase";

  struct PendingPurchase {
    std::string id;
    std::string transaction;
    bool approved = true;  // false: waiting for a late approval
  };

  explicit SandboxStore(Game& game);
  // Makes a sandbox the store of `game` (before anything asks for one).
  static SandboxStore& Install(Game& game);

  void Initialize(const std::vector<ProductDefinition>& products, StoreListener& listener) override;
  void RemoveListener(const StoreListener& gone) override;
  bool IsInitialized() const override { return initialized; }
  const StoreProduct* FindProduct(const std::string& id) const override;
  void InitiatePurchase(const std::string& id) override;
  void ConfirmPendingPurchase(const std::string& id) override;
  void RestoreTransactions(std::function<void(bool)> done) override;

  const std::vector<PendingPurchase>& Pending() const { return pending; }
  const std::vector<std::string>& Owned() const { return owned; }
  const SandboxPanel& Panel() const { return panel; }

 private:
  using Outcome = SandboxStoreSettings::Purchase;

  const SandboxStoreSettings& Settings() const;
  void Answer(const std::string& id, Outcome outcome);
  void Fail(const std::string& id, PurchaseFailureReason reason);
  void Approve(const std::string& transaction);
  void Deliver(const PendingPurchase& purchase);
  void Own(const std::string& id);
  StoreProduct* Product(const std::string& id);
  void After(double seconds, std::function<void()> deliver);
  void DeliverDue();
  void Read();
  void Write() const;

  Game& game;
  SandboxStoreSettings defaults;
  std::filesystem::path path;  // empty: no data folder, nothing is kept
  bool durableWrites;
  StoreListener* listener = nullptr;
  bool initializing = false;
  bool initialized = false;
  std::optional<std::string> purchasing;  // the id whose purchase is in flight
  std::vector<StoreProduct> products;
  std::vector<PendingPurchase> pending;
  std::vector<std::string> owned;
  std::int64_t nextTransaction = 1;
  struct Due {
    double at;
    std::function<void()> deliver;
  };
  std::vector<Due> due;
  SandboxPanel panel;
  Connection inputPhase;
};

}  // namespace Vessik::Engine::Services
