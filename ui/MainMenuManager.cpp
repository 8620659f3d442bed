/*
 * Routes the menu's buttons to popups or straight into a saved level. Popups open through
 * ShowPopup, which hands the popup manager one action for each way of answering. ShowSettings
 * relies on those actions, and on ShowPopup's result, to free its locked button.
 */
#include "ui/MainMenuManager.h"

#include "economy/LifeManager.h"
#include "foundation/analytics/EventSender.h"
#include "level/SceneLoader.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "ui/PopupManager.h"
#include "ui/PopupSortingOrder.h"

namespace Vessik::UI {

namespace {
// Opens a popup through the manager; false when nothing can open (the manager has said why, or this does).
bool ShowPopup(const Engine::ObjectRef<Popup>& key, PopupManager::Action positive, PopupManager::Action negative) {
  auto* popups = PopupManager::Instance();
  if (!popups) {
    Engine::Log::Warning("No popup manager is running: the popup {} is not shown", key ? key->Name() : "");
    return false;
  }
  // An unregistered key means that no popup opens and neither action will run; the caller learns
  // this from the result.
  bool registered = popups->GetPopupController(key.Get()) != nullptr;
  popups->Show(key.Get(), std::move(positive), std::move(negative), PopupSortingOrder::Default);
  return registered;
}
}  // namespace

void MainMenuManager::OnStart() { Engine::Time::SetScale(1); }

void MainMenuManager::PlayTavolinProgressive() {
  // The saved level is checked before the lives, so a player who has none left can still resume
  // it.
  if (saveDataLogger && saveDataLogger->HaveSavedObjectData()) {
    PlayDataLoad();
    return;
  }
  if (auto* lives = Economy::LifeManager::Instance(); lives && !lives->IsThereLife()) return;
  // The action keeps only the key and looks the manager up again when it runs, so it does not
  // depend on this menu still existing.
  ShowPopup(powerUpChoicePopup, {}, [key = powerUpChoicePopup] {
    if (auto* popups = PopupManager::Instance()) popups->Hide(key.Get());
  });
}

void MainMenuManager::PlayDataLoad() {
  // A resumed board starts without boosters, and nothing is charged.
  if (ExtraTime) ExtraTime->SetIsInUse(false);
  if (AutoMatcher) AutoMatcher->SetIsInUse(false);
  // Sent before the loader is looked up, so the tap counts even when nothing can be loaded.
  Analytics::EventSender::Send("click_play_button");
  auto* loader = Levels::SceneLoader::Instance();
  if (!loader) {
    Engine::Log::Warning("No scene loader is running: the saved level can not be loaded");
    return;
  }
  loader->LoadGameplay();
}

void MainMenuManager::ShowSettings() {
  // Locked before the popup opens, so that an unlock arriving during the call is not overwritten.
  SetSettingsButtonInteractable(false);
  auto unlock = [menu = Engine::ObjectRef<MainMenuManager>(this)] {
    if (menu) menu->SetSettingsButtonInteractable(true);
  };
  // A popup that can not open would never report back.
  if (!ShowPopup(settingsPopup, unlock, unlock)) SetSettingsButtonInteractable(true);
  Analytics::EventSender::Send("click_settings_button");
}

void MainMenuManager::SetSettingsButtonInteractable(bool interactable) {
  if (settingsPopupButtonWithJumpAnimation) settingsPopupButtonWithJumpAnimation->SetInteractable(interactable);
}

void MainMenuManager::ChangeAvatar() {
  // The callback touches this only after menu has confirmed that the object still exists.
  ShowPopup(avatarSelectionPopup, {}, [this, menu = Engine::ObjectRef<MainMenuManager>(this)] {
    if (!menu) return;
    for (const auto* board : {&worldUserLeaderboardManager, &countryUserLeaderboardManager}) {
      if (*board) (*board)->UpdatePlayerCard();
    }
    if (playerAvatarAmountTextController) playerAvatarAmountTextController->ChangedAvatarValue.Invoke();
  });
}

}  // namespace Vessik::UI
