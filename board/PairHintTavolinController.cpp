#include "board/PairHintTavolinController.h"

#include "board/MatchObjects.h"
#include "platform/engine/SceneObject.h"

namespace Vessik::Tavolin {

void PairHintTavolinController::OnStart() {
  _powerUpButton = Owner().Get<UI::PowerUpButtonController>();
  if (auto* rack = MatchObjects::Instance()) {
    stateChanges = rack->HintButtonStateChanges.Subscribe(*this, [this](bool state) { OnHintButtonStateChange(state); });
  }
}

void PairHintTavolinController::OnDestroyed() { stateChanges.Disconnect(); }

void PairHintTavolinController::OnHintButtonStateChange(bool state) {
  if (powerUp) powerUp->SetPowerUpState(state);
  if (_powerUpButton) _powerUpButton->CheckButtonAvailability(state);
}

}  // namespace Vessik::Tavolin
