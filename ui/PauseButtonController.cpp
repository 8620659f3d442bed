#include "ui/PauseButtonController.h"

#include "economy/AdsManager.h"
#include "foundation/analytics/EventSender.h"
#include "level/LevelTimeManager.h"
#include "platform/input/PlayerInput.h"
#include "ui/PopupManager.h"
#include "ui/PopupSortingOrder.h"

namespace Vessik::UI {

void PauseButtonController::OnStart() { CheckButton(); }

void PauseButtonController::OnFrame() {
  if (Levels::LevelTimeManager::IsGamePaused() || !Engine::PlayerInput::WasKeyPressed(Engine::Key::Back)) return;
  if (!pauseButtonCanvas || !pauseButtonCanvas->IsEnabled()) return;
  if (pauseButton && !pauseButton->Interactable()) return;
  PauseGame();
}

void PauseButtonController::PauseGame() {
  Levels::LevelTimeManager::PauseGame();
  if (auto* popups = PopupManager::Instance()) popups->Show(popup.Get(), nullptr, nullptr, PopupSortingOrder::Default);
  if (auto* ads = Ads::AdsManager::Instance()) ads->ShowInterAd(nullptr);
  Analytics::EventSender::Send("click_pause");
}

bool PauseButtonController::ShouldActivatePauseButton() const {
  return levelProgress && levelProgress->CurrentLevel() != 1;
}

void PauseButtonController::CheckButton() {
  if (pauseButtonCanvas) pauseButtonCanvas->SetEnabled(ShouldActivatePauseButton());
}

void PauseButtonController::DisableButton() {
  if (pauseButtonCanvas) pauseButtonCanvas->SetEnabled(false);
}

void PauseButtonController::ToggleButtonInteractable(bool isOn) {
  if (pauseButton) pauseButton->SetInteractable(isOn);
}

}  // namespace Vessik::UI
