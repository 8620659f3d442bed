/*
 * Turns the pause buttons into popup, clock and scene calls. MainMenu, Replay and NextLevel all
 * begin with Close, which hides this popup and resumes the game, so a question asked afterwards
 * has to pause again. The player's choice travels in lambdas handed to PopupManager, and the
 * leaving or restarting then happens later, from the confirmation popup's buttons.
 */
#include "ui/PauseMenu.h"

#include "economy/AdsManager.h"
#include "foundation/analytics/EventSender.h"
#include "level/GameplayManager.h"
#include "level/LevelTimeManager.h"
#include "level/SceneLoader.h"
#include "platform/engine/Log.h"
#include "ui/PopupManager.h"
#include "ui/PopupSortingOrder.h"

namespace Vessik::UI {

void PauseMenu::OnWake() { _popupController = Owner().Get<PopupController>(); }

void PauseMenu::Close() {
  if (_popupController) _popupController->Hide(true);
  Levels::LevelTimeManager::UnPauseGame();
  if (auto* ads = Ads::AdsManager::Instance()) ads->ShowInterAd(nullptr);
}

void PauseMenu::MainMenu() {
  Close();
  if (saveDataLogger) saveDataLogger->SetHaveSavedObjectData(false);
  auto* popups = PopupManager::Instance();
  // A set levelProgress skips the question, and so does a missing confirmation key or manager,
  // since nothing could then show it.
  if (levelProgress || !secondThoughtPopup || !popups) {
    GoToMainMenu();
    return;
  }
  Levels::LevelTimeManager::PauseGame();
  // The decline lambda holds this copy of the key instead of the menu itself, so it needs nothing
  // from this object when it runs.
  Engine::ObjectRef<Popup> pause = pausePopup;
  popups->Show(
      secondThoughtPopup.Get(),
      [] {
        Levels::LevelTimeManager::UnPauseGame();
        GoToMainMenu();
      },
      [pause] {
        if (auto* manager = PopupManager::Instance()) manager->Show(pause.Get(), nullptr, nullptr, PopupSortingOrder::Default);
      },
      PopupSortingOrder::Default);
}

void PauseMenu::Replay() {
  Close();
  Levels::LevelTimeManager::PauseGame();
  // Captures nothing, so the same code serves as the immediate path and as the popup's positive
  // action. Unpausing first undoes the PauseGame above on both paths.
  auto restart = [] {
    Levels::LevelTimeManager::UnPauseGame();
    if (auto* gameplay = Levels::GameplayManager::Instance()) gameplay->RestartLevel();
    if (auto* ads = Ads::AdsManager::Instance()) ads->ShowInterAd(nullptr);
    Analytics::EventSender::Send("click_restart");
  };
  auto* popups = PopupManager::Instance();
  if (!secondThoughtPopup || !popups) {
    restart();
    return;
  }
  Engine::ObjectRef<Popup> pause = pausePopup;
  popups->Show(secondThoughtPopup.Get(), restart,
               [pause] {
                 Levels::LevelTimeManager::PauseGame();
                 if (auto* manager = PopupManager::Instance()) manager->Show(pause.Get(), nullptr, nullptr, PopupSortingOrder::Default);
               },
               PopupSortingOrder::Default);
}

void PauseMenu::NextLevel() { Close(); }

void PauseMenu::GoToMainMenu() {
  if (auto* loader = Levels::SceneLoader::Instance()) {
    loader->LoadMainMenu(true);
  } else {
    Engine::Log::Warning("No scene loader is running: the main menu can not load");
  }
  if (auto* ads = Ads::AdsManager::Instance()) {
    ads->ShowInterAd(nullptr);
    ads->HideBanner();
  }
  Analytics::EventSender::Send("click_home");
}

}  // namespace Vessik::UI
