#pragma once
// The platform's in-app purchase store. The game registers its products with
// their kind and initialises the store with a listener; once initialised, the
// store answers lookups and runs purchases. Every purchase the store approves
// (asked for now, approved late, or left pending in an earlier run) reaches
// the listener's ProcessPurchase, which answers Complete to confirm it or
// Pending to have it delivered again at the next initialisation. Answers
// arrive on the main thread in a later frame. The running game's store is the
// installed module (a test may install its own), else the sandbox, made on
// first use.
#include <functional>
#include <string>
#include <vector>

namespace Vessik::Engine::Services {

enum class ProductKind { Consumable, NonConsumable };

struct ProductDefinition {
  std::string id;
  ProductKind kind = ProductKind::Consumable;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason { PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, UserCancelled, PaymentDeclined, Unknown };
enum class PurchaseProcessingResult { Complete, Pending };

const char* NameOf(InitializationFailureReason reason);
const char* NameOf(PurchaseFailureReason reason);

struct StoreProduct {
  std::string id;               // the definition's id
  std::string storeSpecificId;  // the id the store itself knows
  ProductKind kind = ProductKind::Consumable;
  bool availableToPurchase = false;
  std::string receipt;          // set while a purchase of it is delivered
  std::string isoCurrencyCode;  // "USD"
  double localizedPrice = 0;
};

class StoreListener {
 public:
  virtual ~StoreListener() = default;
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
  virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
  virtual void OnInitialized() = 0;
};

class StoreService {
 public:
  virtual ~StoreService() = default;

  virtual void Initialize(const std::vector<ProductDefinition>& products, StoreListener& listener) = 0;
  // The listener stops hearing from the store (it is going away).
  virtual void RemoveListener(const StoreListener& listener) = 0;
  virtual bool IsInitialized() const = 0;
  // Null when the store does not know `id` or is not initialised.
  virtual const StoreProduct* FindProduct(const std::string& id) const = 0;
  virtual void InitiatePurchase(const std::string& id) = 0;
  // Confirms a purchase left pending by its ProcessPurchase.
  virtual void ConfirmPendingPurchase(const std::string& id) = 0;
  // Apple's restore: replays the owned non-consumables through
  // ProcessPurchase, then calls `done` with whether the store answered.
  virtual void RestoreTransactions(std::function<void(bool)> done) = 0;

  static StoreService& Current();
};

}  // namespace Vessik::Engine::Services
