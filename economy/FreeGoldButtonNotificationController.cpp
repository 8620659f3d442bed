#include "economy/FreeGoldButtonNotificationController.h"

namespace Vessik::Economy {

void FreeGoldButtonNotificationController::OnEnable() {
  remainingTimeChanged = shop->RemainingTimeChanged.Subscribe(*this, [this] { Refresh(); });
}

void FreeGoldButtonNotificationController::OnDisable() { remainingTimeChanged.Disconnect(); }

void FreeGoldButtonNotificationController::Start() { Refresh(); }

void FreeGoldButtonNotificationController::Refresh() {
  if (_notification) _notification->SetActive(shop->RemainingTime() <= 0);
}

}  // namespace Vessik::Economy
