#pragma once
// The store controller: registers the fifteen product keys' store ids of the
// running edition and platform with the store, starts purchases and has the
// RewardController grant what the store reports bought. A purchase is
// confirmed only once its grant succeeded; one the store does not offer or
// the catalogue does not list is logged as an error and left pending, so the
// store delivers it again. A success action belongs to the purchase it was
// given with and runs at most once, when that purchase completes; a failure
// drops it, a purchase nobody asked for (delivered again, restored) runs
// none, and one whose owner is gone never runs. The store's report of a
// purchase is trusted as reported: there is no receipt check.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Enums.h"
#include "foundation/Singleton.h"
#include "platform/engine/ObjectRef.h"
#include "platform/services/StoreService.h"

namespace Vessik::Core {
class UserData;
}

namespace Vessik::IAP {

class RewardController;
class ShopData;

class Purchaser : public Core::Singleton<Purchaser>, public Engine::Services::StoreListener {
 public:
  using Action = std::function<void()>;
  static constexpr int ProductKeyCount = 15;

  void OnWake() override;
  void OnStart() override;
  void OnDestroyed() override;

  void OnInitializeFailed(Engine::Services::InitializationFailureReason reason) override;
  Engine::Services::PurchaseProcessingResult ProcessPurchase(const Engine::Services::StoreProduct& product) override;
  void OnPurchaseFailed(const Engine::Services::StoreProduct& product, Engine::Services::PurchaseFailureReason reason) override;
  void OnInitialized() override;

  // `owner`, when given, must still stand when the purchase completes for the action to run.
  void BuyProduct(const std::string& productId, Action onSuccess, Engine::ObjectRef<Engine::Object> owner = {});
  bool IsInitialized() const;
  void InitializePurchasing();
  void RestorePurchases();
  std::string GetProducePriceFromStore(const std::string& productId) const;

  // The key's store id for an edition and platform.
  static std::string StoreIdOf(const std::string& key, Enums::GameType edition, Enums::Platform platform);
  // The fifteen keys, in the order they are registered.
  static const std::vector<std::string>& ProductKeys();
  const std::vector<std::pair<std::string, std::string>>& ProductIds() const { return productIds; }
  const std::string& piggy_bank() const { return piggyBank; }

  Engine::ObjectRef<Core::UserData> userData;
  Engine::ObjectRef<RewardController> _rewardController;
  Engine::ObjectRef<ShopData> shopData;

 private:
  struct SuccessAction {
    std::string productId;
    Action action;
    Engine::ObjectRef<Engine::Object> owner;
    bool hasOwner = false;
  };

  void BuyProductID(const std::string& productId);
  std::optional<SuccessAction> TakeSuccessAction(const std::string& productId);
  void DropSuccessAction(const std::string& productId);
  void SendPurchaseEvents(const Engine::Services::StoreProduct& product) const;
  void CheckConnectivity() const;

  std::vector<std::pair<std::string, std::string>> productIds;  // key to store id, in registration order
  std::string piggyBank;
  std::vector<SuccessAction> _onSuccessActions;  // of purchases started and not yet ended
};

}  // namespace Vessik::IAP
