/*
 * Answers level start and level restart alike by having the popup manager show the blocking popup,
 * which CanvasDisable takes down. Neither event reaches it until ListenTo has been called. Without
 * a popup manager both canvas calls do nothing.
 */
#include "ui/DisableTouchPanelController.h"

#include "ui/PopupManager.h"
#include "ui/PopupSortingOrder.h"

namespace Vessik::UI {

void DisableTouchPanelController::ListenTo(Engine::Event<>& levelStart, Engine::Event<>& levelRestart) {
  levelStartConnection = levelStart.Subscribe(*this, [this] { CanvasEnabled(); });
  levelRestartConnection = levelRestart.Subscribe(*this, [this] { CanvasEnabled(); });
}

void DisableTouchPanelController::CanvasEnabled() {
  if (auto* manager = PopupManager::Instance()) manager->Show(disableTouchPanel.Get(), nullptr, nullptr, PopupSortingOrder::Top);
}

void DisableTouchPanelController::CanvasDisable() {
  if (auto* manager = PopupManager::Instance()) manager->Hide(disableTouchPanel.Get());
}

}  // namespace Vessik::UI
