/*
 * Compares the gold with the life menu's price and sets the button from the result, once on start
 * and then from each change event.
 */
#include "ui/BuyFullLivesButtonController.h"

#include "platform/engine/SceneObject.h"

namespace Vessik::UI {

void BuyFullLivesButtonController::OnWake() { button = Owner().Get<ButtonWithJumpAnimation>(); }

void BuyFullLivesButtonController::OnStart() {
  if (!gold) return;
  goldChanged = gold->ValueChanged.Subscribe(*this, [this](std::int32_t amount) { Refresh(amount); });
  Refresh(gold->Amount());
}

void BuyFullLivesButtonController::Refresh(std::int32_t goldAmount) {
  // Gold equal to the price is enough.
  if (button && lifeMenu) button->SetInteractable(goldAmount >= lifeMenu->FullLivesCost());
}

}  // namespace Vessik::UI
