/*
 * Chooses between a replay and the offer of lives; a missing life counter or unlimited-lives
 * reference counts as a no, so the other can still allow the replay.
 */
#include "ui/FailedReplayButtonController.h"

#include "ui/PopupManager.h"
#include "ui/PopupSortingOrder.h"

namespace Vessik::UI {

void FailedReplayButtonController::ReplayButtonClick() {
  bool canPlay = (life && life->Amount() > 0) || (unlimitedLives && unlimitedLives->HaveUnlimitedLives());
  if (canPlay) {
    if (pauseMenu) pauseMenu->Replay();
    return;
  }
  if (popupController) popupController->Hide(true);
  // The refusal callback holds its own copy of the reference, so it does not need this component.
  Engine::ObjectRef<PauseMenu> menu = pauseMenu;
  if (auto* popups = PopupManager::Instance()) {
    popups->Show(
        lifePopupExtended.Get(), nullptr,
        [menu] {
          if (menu) menu->MainMenu();
        },
        PopupSortingOrder::Default);
  }
}

}  // namespace Vessik::UI
