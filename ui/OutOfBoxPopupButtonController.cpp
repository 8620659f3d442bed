/*
 * Keeps a button's interactable state in step with the gold amount, through a subscription held
 * only while the component is enabled.
 */
#include "ui/OutOfBoxPopupButtonController.h"

namespace Vessik::UI {

void OutOfBoxPopupButtonController::OnWake() { _button = Owner().Get<ButtonWithJumpAnimation>(); }

void OutOfBoxPopupButtonController::OnEnabled() {
  if (gold) goldChanged = gold->ValueChanged.Subscribe(*this, [this](std::int32_t amount) { OnGoldValueChanged(amount); });
}

void OutOfBoxPopupButtonController::OnStart() {
  // Sets the state from the present amount, without waiting for a change.
  if (gold) OnGoldValueChanged(gold->Amount());
}

void OutOfBoxPopupButtonController::OnDisabled() { goldChanged.Disconnect(); }

void OutOfBoxPopupButtonController::OnGoldValueChanged(std::int32_t amount) {
  // The exact price is enough: at a cost of 100, 100 gold enables the button and 99 disables it.
  if (_button && costs) _button->SetInteractable(amount >= costs->CleanAllBoxesCost());
}

}  // namespace Vessik::UI
