/*
 * Subscribes to the rack's hint state and hands each change to the power-up and the button. If
 * OnStart finds no rack, every scene load tries HearRack again until it succeeds.
 */
#include "board/PairHintTavolinController.h"

#include "board/MatchObjects.h"
#include "platform/engine/Game.h"
#include "platform/engine/SceneObject.h"

namespace Vessik::Tavolin {

void PairHintTavolinController::OnStart() {
  _powerUpButton = Owner().Get<UI::PowerUpButtonController>();
  if (HearRack()) return;
  sceneLoaded = Engine::Game::Current().Scenes().loaded.Subscribe(*this, [this](Engine::Scene&, bool) {
    // The retry ends with the first success; otherwise each later scene load would subscribe to
    // the rack again.
    if (HearRack()) sceneLoaded.Disconnect();
  });
}

// The board scene may load after the interface's.
bool PairHintTavolinController::HearRack() {
  auto* rack = MatchObjects::Instance();
  if (!rack) return false;
  stateChanges = rack->HintButtonStateChanges.Subscribe(*this, [this](bool state) { OnHintButtonStateChange(state); });
  return true;
}

void PairHintTavolinController::OnDestroyed() {
  stateChanges.Disconnect();
  sceneLoaded.Disconnect();
}

void PairHintTavolinController::OnHintButtonStateChange(bool state) {
  if (powerUp) powerUp->SetPowerUpState(state);
  if (_powerUpButton) _powerUpButton->CheckButtonAvailability(state);
}

}  // namespace Vessik::Tavolin
