/*
 * Keeps a button's interactable state in step with the gold: OnStart applies the current amount,
 * then ValueChanged drives it while enabled.
 */
#include "ui/TimeIsUpPopupButtonController.h"

#include "platform/engine/SceneObject.h"

namespace Vessik::UI {

void TimeIsUpPopupButtonController::OnWake() { _button = Owner().Get<ButtonWithJumpAnimation>(); }

void TimeIsUpPopupButtonController::OnEnabled() {
  if (gold) goldChanged = gold->ValueChanged.Subscribe(*this, [this](std::int32_t amount) { OnGoldValueChanged(amount); });
}

void TimeIsUpPopupButtonController::OnStart() {
  if (gold) OnGoldValueChanged(gold->Amount());
}

void TimeIsUpPopupButtonController::OnDisabled() { goldChanged.Disconnect(); }

void TimeIsUpPopupButtonController::OnGoldValueChanged(std::int32_t amount) {
  // Gold equal to the price is enough: at a price of 100, 100 enables the button and 99 disables
  // it.
  if (_button && costs) _button->SetInteractable(amount >= costs->ExtraOneMinuteCost());
}

}  // namespace Vessik::UI
