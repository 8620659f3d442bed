/*
 * Finds popup controllers by key and forwards openings and closings to them. Lookups go through
 * ControllersOf, which scans the list anew each time and compares keys by address, so two assets
 * with equal names are different popups. Show uses the first match, while Hide and SimpleShow
 * reach all matches.
 */
#include "ui/PopupManager.h"

#include "platform/engine/SceneObject.h"

namespace Vessik::UI {

std::vector<PopupController*> PopupManager::ControllersOf(const Popup* popup) const {
  std::vector<PopupController*> found;
  if (!popup) return found;
  for (const auto& held : popupControllers) {
    if (PopupController* controller = held.Get(); controller && controller->Popup() == popup) found.push_back(controller);
  }
  return found;
}

PopupController* PopupManager::GetPopupController(const Popup* popup) const {
  auto found = ControllersOf(popup);
  return found.empty() ? nullptr : found.front();
}

void PopupManager::Show(const Popup* popup, Action positive, Action negative, int sortingOrder) {
  PopupController* controller = GetPopupController(popup);
  if (!controller) {
    // A null key also ends here, and the message then carries no name.
    Engine::Log::Error("Can not find pop up by type " + (popup ? popup->Name() : std::string()));
    return;
  }
  controller->Show(std::move(positive), std::move(negative), sortingOrder);
}

void PopupManager::Hide(const Popup* popup) {
  for (PopupController* controller : ControllersOf(popup)) controller->Hide(true);
  if (confetti) confetti->Owner().SetActive(false);
}

void PopupManager::SimpleShow(const Popup* popup, Action positive, Action negative) {
  // The actions are copied, not moved, because a second controller under the key would otherwise
  // receive empty ones.
  for (PopupController* controller : ControllersOf(popup)) controller->SimpleShow(positive, negative);
}

void PopupManager::PlayConfetti() {
  if (confetti) {
    // An earlier Hide may have switched the object off, so it is activated before the effect is
    // restarted.
    confetti->Owner().SetActive(true);
    confetti->Stop();
    confetti->Play();
  }
  if (settings && settings->IsSoundOn() && confettiClip && confettiAudioSource) {
    confettiAudioSource->PlayOnce(*confettiClip);
  }
}

}  // namespace Vessik::UI
