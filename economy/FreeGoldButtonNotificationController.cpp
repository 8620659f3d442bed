/*
 * Shows the badge while the shop's remaining time is 0 or less, following its change event between
 * enabling and disabling.
 */
#include "economy/FreeGoldButtonNotificationController.h"

namespace Vessik::Economy {

void FreeGoldButtonNotificationController::OnEnabled() {
  remainingTimeChanged = shop->RemainingTimeChanged.Subscribe(*this, [this] { Refresh(); });
}

void FreeGoldButtonNotificationController::OnDisabled() { remainingTimeChanged.Disconnect(); }

// Sets the first state without waiting for an event.
void FreeGoldButtonNotificationController::OnStart() { Refresh(); }

void FreeGoldButtonNotificationController::Refresh() {
  if (_notification) _notification->SetActive(shop->RemainingTime() <= 0);
}

}  // namespace Vessik::Economy
