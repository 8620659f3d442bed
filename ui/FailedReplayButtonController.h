#pragma once
// The fail popup's replay: with a life (or unlimited lives) it replays
// through the fail popup's pause menu; without, it hides the fail popup and
// opens the out-of-lives popup at 99, whose refusal goes home.
#include "economy/Resource.h"
#include "economy/UnlimitedLives.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "ui/PauseMenu.h"
#include "ui/Popup.h"
#include "ui/PopupController.h"

namespace Vessik::UI {

class FailedReplayButtonController : public Engine::Component {
 public:
  void ReplayButtonClick();

  Engine::ObjectRef<Economy::Resource> life;
  Engine::ObjectRef<PauseMenu> pauseMenu;  // the fail popup's own
  Engine::ObjectRef<Popup> lifePopupExtended;
  Engine::ObjectRef<PopupController> popupController;  // the fail popup
  Engine::ObjectRef<Economy::UnlimitedLives> unlimitedLives;
};

}  // namespace Vessik::UI
