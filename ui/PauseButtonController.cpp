#include "ui/PauseButtonController.h"

#include "board/MatchObjects.h"
#include "board/ToyPool.h"
#include "economy/AdsManager.h"
#include "foundation/analytics/EventSender.h"
#include "level/GameplayManager.h"
#include "level/LevelTimeManager.h"
#include "platform/input/PlayerInput.h"
#include "ui/PopupManager.h"
#include "ui/PopupSortingOrder.h"

namespace Vessik::UI {

void PauseButtonController::OnStart() {
  CheckButton();
  if (auto* gameplay = Levels::GameplayManager::Instance()) {
    levelEnded = gameplay->LevelEnd.Subscribe(*this, [this] { DisableButton(); });
    levelRestarted = gameplay->LevelRestart.Subscribe(*this, [this] { DisableButton(); });
    // A spawn brings back the button that a level's end or restart has hidden, unless the level is
    // 1.
    toysSpawned = gameplay->OnToysSpawned.Subscribe(*this, [this] {
      HearRack();
      CheckButton();
    });
  }
  HearRack();
}

// The board scene with the rack loads after this one: the first spawn tries again.
void PauseButtonController::HearRack() {
  auto* rack = Tavolin::MatchObjects::Instance();
  // This runs at the start and again at each spawn, so a rack already heard is skipped; a
  // different rack takes its place.
  if (!rack || heardRack.Get() == rack) return;
  heardRack = rack;
  toyMoving = rack->OnToyMovingToSlot.Subscribe(*this, [this](bool isOn) { ToggleButtonInteractable(isOn); });
}

void PauseButtonController::OnDestroyed() {
  levelEnded.Disconnect();
  levelRestarted.Disconnect();
  toysSpawned.Disconnect();
  toyMoving.Disconnect();
}

void PauseButtonController::OnFrame() {
  // The pause test keeps the back key from opening the pause popup again over a paused game.
  if (Levels::LevelTimeManager::IsGamePaused() || !Engine::PlayerInput::WasKeyPressed(Engine::Key::Back)) return;
  // A missing canvas blocks the back key, whereas a missing button on the next line does not.
  if (!pauseButtonCanvas || !pauseButtonCanvas->IsEnabled()) return;
  if (pauseButton && !pauseButton->Interactable()) return;
  PauseGame();
}

void PauseButtonController::PauseGame() {
  // The level is being set up: its waits run on game time, and the pause
  // popup would open under the blocker, where nothing could close it.
  if (IsTouchBlockerUp()) return;
  // The last kinds merge in the rack: the win is on its way, and its popups
  // would open under the pause popup, whose replay or home would leave them.
  if (auto* pool = Toys::ToyPool::Instance(); pool && !pool->AnyToyOnTheBoard()) return;
  Levels::LevelTimeManager::PauseGame();
  if (auto* popups = PopupManager::Instance()) popups->Show(popup.Get(), nullptr, nullptr, PopupSortingOrder::Default);
  if (auto* ads = Ads::AdsManager::Instance()) ads->ShowInterAd(nullptr);
  Analytics::EventSender::Send("click_pause");
}

bool PauseButtonController::IsTouchBlockerUp() const {
  auto* popups = PopupManager::Instance();
  auto* blocker = popups ? popups->GetPopupController(popups->disableTouchPanel.Get()) : nullptr;
  auto* canvas = blocker ? blocker->Owner().Get<Engine::Widgets::Canvas>() : nullptr;
  return canvas && canvas->IsEnabled();
}

bool PauseButtonController::ShouldActivatePauseButton() const {
  // Without level progress the answer is no, and the button stays hidden.
  return levelProgress && levelProgress->CurrentLevel() != 1;
}

void PauseButtonController::CheckButton() {
  if (pauseButtonCanvas) pauseButtonCanvas->SetEnabled(ShouldActivatePauseButton());
}

void PauseButtonController::DisableButton() {
  if (pauseButtonCanvas) pauseButtonCanvas->SetEnabled(false);
}

void PauseButtonController::ToggleButtonInteractable(bool isOn) {
  // The rack's flag is passed on as it is: false locks the button, and with it the back key, until
  // true arrives.
  if (pauseButton) pauseButton->SetInteractable(isOn);
}

}  // namespace Vessik::UI
