#include "ui/PowerUpButtonController.h"

#include <string>

namespace Vessik::UI {

void PowerUpButtonController::OnWake() {
  _button = Owner().Get<ButtonWithJumpAnimation>();
  if (powerUpIcon) _buttonIcon = powerUpIcon->sprite;
}

void PowerUpButtonController::CheckButtonAvailability(bool isTavolinListFull) {
  if (!_button || !powerUp) return;
  if (!isTavolinListFull || !powerUp->PowerUpState()) {
    _button->SetInteractable(false);
    return;
  }
  bool locked = levelProgress && levelProgress->CurrentLevel() < powerUp->LevelToUnlock();
  if (powerUpIcon) powerUpIcon->sprite = locked ? lockedIcon : _buttonIcon;
  Show(powerUpLevelText, locked);
  Show(powerUpCountText, !locked);
  if (locked) {
    _button->SetInteractable(false);
    if (powerUpLevelText) powerUpLevelText->text = "Lv.\n " + std::to_string(powerUp->LevelToUnlock());
    return;
  }
  _button->SetInteractable(powerUp->IsInUse() ? powerUp->Count() >= 0 : powerUp->Count() > 0);
  if (powerUpCountText) powerUpCountText->text = std::to_string(powerUp->Count());
}

void PowerUpButtonController::ChangeCounterText() {
  if (!powerUp) return;
  if (powerUpCountText) powerUpCountText->text = std::to_string(powerUp->Count());
  bool selectedBooster = preGameBoost && powerUp->IsInUse();
  bool buyShown = selectedBooster ? powerUp->Count() < 0 : powerUp->Count() <= 0;
  if (buyPowerUpButton) buyPowerUpButton->SetActive(buyShown);
}

void PowerUpButtonController::Show(const Engine::ObjectRef<Engine::Widgets::Text>& label, bool shown) {
  if (label) label->Owner().SetActive(shown);
}

}  // namespace Vessik::UI
