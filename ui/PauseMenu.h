#pragma once
// The pause popup's buttons (also on the fail popup, whose own popup it is).
// - Close: hides its popup, resumes the game and asks for an interstitial.
// - MainMenu: Close, drops the saved board, then goes home; without a level
//   progress but with a confirmation popup, it asks first (paused), and
//   declining comes back to the pause popup.
// - GoToMainMenu: loads the main menu hiding the banner, asks for an
//   interstitial, hides the banner and sends "click_home".
// - Replay: Close, then (paused) asks first when there is a confirmation
//   popup; going on unpauses, restarts through the level controller (a
//   life, the booster popup), asks for an interstitial and sends
//   "click_restart"; declining pauses again and comes back to the pause popup.
// - NextLevel: Close.
#include "foundation/SaveDataLogger.h"
#include "level/LevelProgress.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "ui/Popup.h"
#include "ui/PopupController.h"

namespace Vessik::UI {

class PauseMenu : public Engine::Component {
 public:
  void OnWake() override;

  void Close();
  void MainMenu();
  void Replay();
  void NextLevel();
  static void GoToMainMenu();

  Engine::ObjectRef<Levels::LevelProgress> levelProgress;
  Engine::ObjectRef<Popup> secondThoughtPopup;  // optional
  Engine::ObjectRef<Popup> pausePopup;
  Engine::ObjectRef<Core::SaveDataLogger> saveDataLogger;

 private:
  Engine::ObjectRef<PopupController> _popupController;  // its own, taken when it wakes
};

}  // namespace Vessik::UI
