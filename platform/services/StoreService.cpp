/*
 * Turns the store's failure reasons into fixed texts and finds the running game's store,
 * installing a SandboxStore when no module is there yet.
 */
#include "platform/services/StoreService.h"

#include "platform/engine/Game.h"
#include "platform/services/SandboxStore.h"

namespace Vessik::Engine::Services {

const char* NameOf(InitializationFailureReason reason) {
  switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
  }
  // Reached only by a value outside the enumerators. The switch has no default label, so compilers
  // can warn when a new reason is left out.
  return "Unknown";
}

const char* NameOf(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailureReason::UserCancelled: return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailureReason::Unknown: return "Unknown";
  }
  return "Unknown";
}

StoreService& StoreService::Current() {
  Game& game = Game::Current();
  // A store meant to replace the sandbox has to be installed before the first call, which
  // otherwise installs the sandbox itself.
  if (auto* installed = game.FindModule<StoreService>()) return *installed;
  return game.InstallModule<StoreService>(std::make_unique<SandboxStore>(game));
}

}  // namespace Vessik::Engine::Services
