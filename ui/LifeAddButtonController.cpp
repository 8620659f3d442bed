/*
 * Turns the lives manager's count into the button's state. The countdown event is only a signal:
 * its seconds are ignored and the amount is read anew.
 */
#include "ui/LifeAddButtonController.h"

#include "foundation/analytics/EventSender.h"
#include "platform/engine/SceneObject.h"

namespace Vessik::UI {

void LifeAddButtonController::OnWake() { button = Owner().Get<ButtonWithJumpAnimation>(); }

void LifeAddButtonController::OnStart() {
  lifeManager = Economy::LifeManager::Instance();
  if (!lifeManager) return;
  remainingTimeChanged = lifeManager->RemainingTimeChanged.Subscribe(*this, [this](std::int32_t) { Refresh(); });
  Refresh();
}

void LifeAddButtonController::Refresh() {
  // With 4 of 5 lives the button and plus are on; at 5 of 5 both are off.
  bool livesShort = lifeManager->Amount() < lifeManager->Maximum();
  if (button) button->SetInteractable(livesShort);
  if (icon) icon->SetActive(livesShort);
}

void LifeAddButtonController::OnClick() {
  if (lifeManager) lifeManager->OnAddLifeButtonClicked();
  Analytics::EventSender::Send("add_live_button");
}

}  // namespace Vessik::UI
