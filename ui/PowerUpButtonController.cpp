/*
 * Keeps one button in step with its power-up and the level by funnelling the events it hears into
 * a few flags and then running one availability check. A tap in a level sets the cooldown flag
 * before the use and clears it through a delayed call. The buying methods share OpenBuyPopup,
 * which wraps the caller's follow-up actions so that the pause state and the button are put right
 * before they run. The booster popup variants add hiding that popup first and reopening it
 * afterwards.
 */
#include "ui/PowerUpButtonController.h"

#include <string>

#include "board/ToyPool.h"
#include "level/GameplayManager.h"
#include "level/LevelTimeManager.h"
#include "ui/PopupManager.h"
#include "ui/PopupSortingOrder.h"

namespace Vessik::UI {

void PowerUpButtonController::OnWake() {
  _button = Owner().Get<ButtonWithJumpAnimation>();
  // Kept because the availability check overwrites the icon with the locked one and needs this
  // sprite to undo that.
  if (powerUpIcon) _buttonIcon = powerUpIcon->sprite;
  if (_button) _button->OnClick().AddListener(*this, [this] { OnButtonClick(); });
}

void PowerUpButtonController::OnEnabled() {
  if (powerUp) countChanged = powerUp->PowerUpCountChanged.Subscribe(*this, [this] { Refresh(); });
  if (levelProgress) levelChanged = levelProgress->CurrentLevelChanged.Subscribe(*this, [this] { ClearLevelFlags(); });
  // The event carries the new pause state, so the flag is set from it before the check reads the
  // flag.
  pauseChanged = Levels::LevelTimeManager::GamePauseStateChanged().Subscribe(*this, [this](bool paused) {
    _isGamePaused = paused;
    CheckButtonAvailability(true);
  });
  timeFinished = Levels::LevelTimeManager::TimeFinished().Subscribe(*this, [this] {
    _isTimeFinished = true;
    CheckButtonAvailability(true);
  });
  if (auto* gameplay = Levels::GameplayManager::Instance()) {
    levelStarted = gameplay->LevelStart.Subscribe(*this, [this] { ClearLevelFlags(); });
    levelRestarted = gameplay->LevelRestart.Subscribe(*this, [this] { ClearLevelFlags(); });
  }
  if (auto* timer = Levels::LevelTimeManager::Instance()) {
    secondsEarned = timer->SixtySecondsEarned.Subscribe(*this, [this] { ClearLevelFlags(); });
  }
  if (auto* pool = Toys::ToyPool::Instance()) {
    poolFinished = pool->PoolFinished.Subscribe(*this, [this] {
      _isToyPoolFinished = true;
      CheckButtonAvailability(true);
    });
  }
}

void PowerUpButtonController::OnStart() {
  // A pause that began before the subscription sends nothing here, so the state is read once at
  // the start.
  _isGamePaused = Levels::LevelTimeManager::IsGamePaused();
  Refresh();
}

void PowerUpButtonController::OnDisabled() {
  countChanged.Disconnect();
  levelChanged.Disconnect();
  pauseChanged.Disconnect();
  timeFinished.Disconnect();
  levelStarted.Disconnect();
  levelRestarted.Disconnect();
  secondsEarned.Disconnect();
  poolFinished.Disconnect();
}

// In a booster popup the result is false whatever the flags hold.
bool PowerUpButtonController::AnyFlag() const {
  return !preGameBoost && (_isGamePaused || _isTimeFinished || _isToyPoolFinished || _isInCoolDownDuration);
}

void PowerUpButtonController::CheckButtonAvailability(bool isTavolinListFull) {
  if (!_button || !powerUp) return;
  if (AnyFlag() || !isTavolinListFull || !powerUp->PowerUpState()) {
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
  // Selecting a booster has already spent its unit: with a stock of 1 the count drops to 0, and
  // the button must stay pressable so that the choice can be undone.
  _button->SetInteractable(powerUp->IsInUse() ? powerUp->Count() >= 0 : powerUp->Count() > 0);
  if (powerUpCountText) powerUpCountText->text = std::to_string(powerUp->Count());
}

void PowerUpButtonController::ChangeCounterText() {
  if (!powerUp) return;
  if (powerUpCountText) powerUpCountText->text = std::to_string(powerUp->Count());
  bool selectedBooster = preGameBoost && powerUp->IsInUse();
  // At a count of 0 an unselected power-up shows the buy button, while a selected booster, whose
  // last unit is merely spent on the choice, does not.
  bool buyShown = selectedBooster ? powerUp->Count() < 0 : powerUp->Count() <= 0;
  if (buyPowerUpButton) buyPowerUpButton->SetActive(buyShown);
}

// Both calls are needed: the check returns early when a flag is set or the level is locked,
// without writing the count, which the second call writes regardless.
void PowerUpButtonController::Refresh() {
  CheckButtonAvailability(true);
  ChangeCounterText();
}

void PowerUpButtonController::ResetFlags() { ClearLevelFlags(); }

// The cooldown flag is left alone, so a restart during a cooldown keeps the button blocked until
// OnCoolDownEnded.
void PowerUpButtonController::ClearLevelFlags() {
  _isGamePaused = false;
  _isTimeFinished = false;
  _isToyPoolFinished = false;
  CheckButtonAvailability(true);
}

void PowerUpButtonController::OnCoolDownEnded() {
  _isInCoolDownDuration = false;
  CheckButtonAvailability(true);
}

void PowerUpButtonController::OnButtonClick() {
  if (preGameBoost || !powerUp || powerUp->Count() <= 0 || AnyFlag()) return;
  // Set before the use, so a check that runs during UsePowerUp already finds the button blocked,
  // and a second tap is stopped by AnyFlag.
  _isInCoolDownDuration = true;
  float cooldown = powerUp->UsePowerUp();
  After(cooldown, [this] { OnCoolDownEnded(); });
}

void PowerUpButtonController::Show(const Engine::ObjectRef<Engine::Widgets::Text>& label, bool shown) {
  if (label) label->Owner().SetActive(shown);
}

void PowerUpButtonController::OpenBuyPopup(PopupController::Action afterBuy, PopupController::Action afterDecline) {
  auto* popups = PopupManager::Instance();
  if (!popups || !powerUp) return;
  // Pause state and count are read before anything changes; read after PauseGame, the state found
  // would be lost.
  bool wasPaused = Levels::LevelTimeManager::IsGamePaused();
  std::int32_t countBefore = powerUp->Count();
  Levels::LevelTimeManager::PauseGame();
  Engine::ObjectRef<PowerUpButtonController> self = this;
  // Restores the pause first and runs the follow-up last, so the follow-up meets the game as it
  // was before buying. The follow-up may be null, as it is for BuyInGamePowerUp.
  auto wayOut = [self, wasPaused](const PopupController::Action& then) {
    if (wasPaused) {
      Levels::LevelTimeManager::PauseGame();
    } else {
      Levels::LevelTimeManager::UnPauseGame();
    }
    if (self) self->Refresh();
    if (then) then();
  };
  auto bought = [self, countBefore, wayOut, afterBuy] {
    // The same tap opens the shop when the gold is short: nothing was bought.
    if (self && self->powerUp && self->powerUp->Count() > countBefore) wayOut(afterBuy);
  };
  popups->Show(buyPowerUpPopup.Get(), bought, [wayOut, afterDecline] { wayOut(afterDecline); },
               PopupSortingOrder::Default);
}

void PowerUpButtonController::BuyInGamePowerUp() { OpenBuyPopup(nullptr, nullptr); }

void PowerUpButtonController::ShowBoosterPopup(PopupController::Action positive, PopupController::Action negative) {
  auto* popups = PopupManager::Instance();
  if (!popups || !powerUp) return;
  popups->Hide(tmpPopup.Get());
  // The closures hold this copy of the reference instead of the button, so reopening does not go
  // through this object.
  Engine::ObjectRef<Popup> booster = tmpPopup;
  // Bought or declined, the booster popup comes back, also after gold made
  // up with the buy popup's video: it is the only way on from here.
  auto reopen = [booster, positive, negative] {
    if (auto* manager = PopupManager::Instance()) manager->Show(booster.Get(), positive, negative, PopupSortingOrder::Default);
  };
  OpenBuyPopup(reopen, reopen);
}

void PowerUpButtonController::BuyChoicePopupPreGamePowerUp() {
  Engine::ObjectRef<Popup> booster = tmpPopup;
  ShowBoosterPopup(nullptr, [booster] {
    if (auto* popups = PopupManager::Instance()) popups->Hide(booster.Get());
  });
}

// Going on from the reopened popup hides it and then restarts the level; declining only hides it.
void PowerUpButtonController::BuyChoicePopupInGamePowerUp() {
  Engine::ObjectRef<Popup> booster = tmpPopup;
  auto hide = [booster] {
    if (auto* popups = PopupManager::Instance()) popups->Hide(booster.Get());
  };
  ShowBoosterPopup(
      [hide] {
        hide();
        if (auto* gameplay = Levels::GameplayManager::Instance()) gameplay->RestartGame();
      },
      hide);
}

}  // namespace Vessik::UI
