/*
 * Lets the player select two boosters and keeps their stock honest through two marks on each
 * power-up: in use, and already charged. Toggle sets or clears both marks together, while
 * ChargeOnce covers a booster that is in use but not yet paid for. Each toggle raises
 * UpdateSprites, which this component hears itself to repaint the two images.
 */
#include "ui/PowerUpChoicePopup.h"

#include "economy/LifeManager.h"
#include "foundation/analytics/EventSender.h"
#include "level/SceneLoader.h"
#include "platform/engine/Log.h"
#include "ui/PopupManager.h"

namespace Vessik::UI {

void PowerUpChoicePopup::OnEnabled() {
  // Subscribed before the popup check, so toggles repaint even without a popup controller.
  sprites = UpdateSprites.Subscribe(*this, [this] { OnSpritesUpdated(); });
  if (!popupController) return;
  shownStart = popupController->PopupShownStart.Subscribe(*this, [this] { UpdateItems(); });
  // Only the in-level popup charges on opening; before play the charge waits for
  // PreGamePlayButton.
  if (powerupChoicePopupInGame && popupController->Popup() == powerupChoicePopupInGame.Get()) {
    charge = popupController->PopupShownStart.Subscribe(*this, [this] { PowerUpValueChange(); });
  }
  hidden = popupController->OnPopupHide.Subscribe(*this, [this] { UpdateItems(); });
}

void PowerUpChoicePopup::OnDisabled() {
  sprites.Disconnect();
  shownStart.Disconnect();
  charge.Disconnect();
  hidden.Disconnect();
}

void PowerUpChoicePopup::ExtraTimePowerUpButton() { Toggle(extraTimePowerUp.Get()); }

void PowerUpChoicePopup::AutoMatchPowerUpButton() { Toggle(autoMatchPowerUp.Get()); }

void PowerUpChoicePopup::Toggle(Economy::PowerUp* booster) {
  if (!booster) return;
  if (booster->IsInUse()) {
    // Read before the marks are cleared, since it decides the refund: 3 units become 2 on
    // selecting and 3 again on deselecting.
    bool charged = booster->PowerUpCountDecrease();
    booster->SetIsInUse(false);
    booster->SetPowerUpCountDecrease(false);
    // Widened to 64 bits first, so adding one can not overflow a count at the 32-bit maximum.
    if (charged) booster->SetCount(std::int64_t{booster->Count()} + 1);
  } else {
    if (booster->Count() <= 0) return;
    // The marks come before the count, so a button refreshing on the count change already sees the
    // booster as selected and stays pressable at 0.
    booster->SetIsInUse(true);
    booster->SetPowerUpCountDecrease(true);
    booster->SetCount(booster->Count() - 1);
  }
  UpdateSprites.Invoke();
}

void PowerUpChoicePopup::UpdateItems() {
  for (auto& button : powerUpButtons) {
    if (!button) continue;
    button->CheckButtonAvailability(true);
    button->ChangeCounterText();
  }
  OnSpritesUpdated();
}

void PowerUpChoicePopup::OnSpritesUpdated() {
  ShowToggle(extraTimePowerUpButtonImage, extraTimePowerUp);
  ShowToggle(autoMatchPowerUpButtonImage, autoMatchPowerUp);
}

void PowerUpChoicePopup::ShowToggle(const Engine::ObjectRef<Engine::Widgets::Image>& image,
                                    const Engine::ObjectRef<Economy::PowerUp>& booster) {
  if (image && booster) image->sprite = booster->IsInUse() ? buttonPressedSprite : buttonUnpressedSprite;
}

void PowerUpChoicePopup::PowerUpValueChangePreGame() {
  ChargeOnce(autoMatchPowerUp.Get());
  ChargeOnce(extraTimePowerUp.Get());
}

void PowerUpChoicePopup::PowerUpValueChange() { PowerUpValueChangePreGame(); }

void PowerUpChoicePopup::ChargeOnce(Economy::PowerUp* powerUp) {
  // The charged mark makes repeated calls harmless: a count of 3 becomes 2 once and then stays.
  if (!powerUp || powerUp->Count() <= 0 || !powerUp->IsInUse() || powerUp->PowerUpCountDecrease()) return;
  powerUp->SetCount(powerUp->Count() - 1);
  powerUp->SetPowerUpCountDecrease(true);
}

void PowerUpChoicePopup::PreGamePlayButton() {
  // The life comes first, so a refusal leaves the popup open and the stock untouched. Without a
  // lives manager play goes on.
  if (auto* lives = Economy::LifeManager::Instance(); lives && !lives->TakeOneLife()) return;
  if (auto* popups = PopupManager::Instance()) popups->Hide(powerupChoicePopupPreGame.Get());
  Analytics::EventSender::Send("click_play_button");
  PowerUpValueChangePreGame();
  auto* loader = Levels::SceneLoader::Instance();
  if (!loader) {
    Engine::Log::Warning("No scene loader is running: play can not load the game scenes");
    return;
  }
  loader->LoadGameplay();
}

}  // namespace Vessik::UI
