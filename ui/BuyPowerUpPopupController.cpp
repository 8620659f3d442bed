/*
 * Runs the purchase of a power-up pack in a fixed order. BuyPowerUp makes its checks first
 * (references, gold, known type) and only then hides the popup, takes the gold, raises the count
 * and sends the event, so a refused purchase changes neither balance.
 */
#include "ui/BuyPowerUpPopupController.h"

#include <string>

#include "foundation/analytics/EventSender.h"
#include "platform/engine/Log.h"
#include "ui/GoldVideo.h"
#include "ui/PopupManager.h"
#include "ui/PopupSortingOrder.h"

namespace Vessik::UI {

namespace {
// Null for a type not listed, which BuyPowerUp takes as the sign to refuse the sale.
const char* PurchaseEvent(Enums::PowerUpType type) {
  switch (type) {
    case Enums::PowerUpType::Hint: return "buy_hint";
    case Enums::PowerUpType::FreezeTime: return "buy_freeze_time";
    case Enums::PowerUpType::Magnet: return "buy_magnet";
    case Enums::PowerUpType::ExtraTime: return "buy_time_boost";
  }
  return nullptr;
}
}  // namespace

void BuyPowerUpPopupController::OnWake() { _popupController = Owner().Get<PopupController>(); }

void BuyPowerUpPopupController::OnStart() {
  if (powerUpCountText) powerUpCountText->text = std::to_string(givenCount);
  if (powerUpCostText && powerUp) powerUpCostText->text = std::to_string(powerUp->Cost());
}

void BuyPowerUpPopupController::BuyPowerUp() {
  if (!powerUp || !gold) return;
  // Gold equal to the price buys the pack; one less leads to the shop.
  if (gold->Amount() < powerUp->Cost()) {
    if (auto* popups = PopupManager::Instance()) popups->Show(shopPopup.Get(), nullptr, nullptr, PopupSortingOrder::Top);
    return;
  }
  const char* event = PurchaseEvent(powerUp->PowerUpType());
  if (!event) {
    Engine::Log::Error("Power-up type {} is out of range: nothing is sold", static_cast<int>(powerUp->PowerUpType()));
    return;
  }
  if (_popupController) _popupController->Hide(true);
  gold->Decrease(powerUp->Cost());
  // Added in 64 bits, so a large count can't overflow in the sum.
  powerUp->SetCount(std::int64_t{powerUp->Count()} + givenCount);
  Analytics::EventSender::Send(event);
}

void BuyPowerUpPopupController::ShowRewardedAdToAddGold(std::int32_t amount) {
  ShowGoldVideo(loadingCircle, rewardedAdsLog, gold, amount);
}

}  // namespace Vessik::UI
