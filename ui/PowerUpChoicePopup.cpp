#include "ui/PowerUpChoicePopup.h"

#include "economy/LifeManager.h"
#include "foundation/analytics/EventSender.h"
#include "level/SceneLoader.h"
#include "platform/engine/Log.h"
#include "ui/PopupManager.h"

namespace Vessik::UI {

void PowerUpChoicePopup::OnEnabled() {
  if (!popupController) return;
  shownStart = popupController->PopupShownStart.Subscribe(*this, [this] { UpdateItems(); });
  hidden = popupController->OnPopupHide.Subscribe(*this, [this] { UpdateItems(); });
}

void PowerUpChoicePopup::OnDisabled() {
  shownStart.Disconnect();
  hidden.Disconnect();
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

void PowerUpChoicePopup::ChargeOnce(Economy::PowerUp* powerUp) {
  if (!powerUp || powerUp->Count() <= 0 || !powerUp->IsInUse() || powerUp->PowerUpCountDecrease()) return;
  powerUp->SetCount(powerUp->Count() - 1);
  powerUp->SetPowerUpCountDecrease(true);
}

void PowerUpChoicePopup::PreGamePlayButton() {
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
