/*
 * Holds the shop content back until a connectivity answer arrives. The opening events lead to
 * RefreshShopCards, which raises the panel and starts the check, and both outcomes end in Answer.
 */
#include "economy/ShopInternetController.h"

#include "economy/Purchaser.h"
#include "foundation/InternetChecker.h"
#include "platform/engine/Log.h"

namespace Vessik::Economy {

void ShopInternetController::OnWake() {
  if (openedBy) popupOpening = openedBy->PopupShownStart.Subscribe(*this, [this] { RefreshShopCards(); });
  if (pageStrip) {
    pageTurns = pageStrip->OnPageChanged.Subscribe(*this, [this] {
      if (pageStrip && pageStrip->CurrentIndex() == shopPage) RefreshShopCards();
    });
  }
}

void ShopInternetController::OnEnabled() {
  // With a popup or strip assigned, being enabled starts nothing; their events do.
  if (!openedBy && !pageStrip) RefreshShopCards();
}

void ShopInternetController::RefreshShopCards() {
  if (shopContent && shopContent->IsActiveSelf()) return;  // already shown
  // A panel still standing from an earlier run is reused, so repeated openings do not stack
  // panels.
  if (WaitPanel && !_waitPanel) {
    _waitPanel = &Engine::Instantiate(*WaitPanel, Owner().transform().Parent());
    _waitPanel->SetActive(true);
  }
  auto* checker = Core::InternetChecker::Instance();
  if (!checker) {
    Engine::Log::Warning("{}: no InternetChecker; the shop opens unchecked", Owner().Name());
    // Takes the same path as a positive check, so purchasing is initialised here too.
    Answer(true);
    return;
  }
  // The callback tests its reference, as the answer may come after the gate is gone.
  StartTask(checker->CheckPings([self = Engine::ObjectRef<ShopInternetController>(this)](bool connected) {
    if (self) self->Answer(connected);
  }, true));
}

void ShopInternetController::Answer(bool connected) {
  if (connected) {
    auto* purchaser = IAP::Purchaser::Instance();
    if (purchaser && !purchaser->IsInitialized()) purchaser->InitializePurchasing();
    if (shopContent) shopContent->SetActive(true);
    Owner().SetActive(false);
  }
  if (_waitPanel) Engine::Destroy(*_waitPanel);
  _waitPanel = nullptr;
}

}  // namespace Vessik::Economy
