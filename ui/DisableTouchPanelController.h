#pragma once
// Lays the touch-blocking popup over the board while a level is being set
// up: shown at every level start and restart, hidden by the gameplay code.
// Its subscriptions end with it.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "ui/Popup.h"

namespace Vessik::UI {

class DisableTouchPanelController : public Engine::Component {
 public:
  // Shows the blocker on every `levelStart` and `levelRestart` (the level
  // controller's events) while this component lives.
  void ListenTo(Engine::Event<>& levelStart, Engine::Event<>& levelRestart);
  // Shows `disableTouchPanel` at sorting order 100 with no actions.
  void CanvasEnabled();
  void CanvasDisable();

  Engine::ObjectRef<Popup> disableTouchPanel;  // the key of a full-screen transparent popup

 private:
  Engine::Connection levelStartConnection;
  Engine::Connection levelRestartConnection;
};

}  // namespace Vessik::UI
