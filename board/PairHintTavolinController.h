#pragma once
// On the hint button of the rack editions, beside its PowerUpButtonController:
// relays the rack's hint state to the power-up and the button, from the
// rack's start on, whichever of the two scenes loads first.
#include "economy/PowerUp.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "ui/PowerUpButtonController.h"

namespace Vessik::Tavolin {

class PairHintTavolinController : public Engine::Component {
 public:
  void OnStart() override;
  void OnDestroyed() override;

  void OnHintButtonStateChange(bool state);

  Engine::ObjectRef<Economy::PowerUp> powerUp;  // authored: the hint power-up

 private:
  bool HearRack();

  Engine::ObjectRef<UI::PowerUpButtonController> _powerUpButton;
  Engine::Connection stateChanges;
  Engine::Connection sceneLoaded;  // until the rack is heard
};

}  // namespace Vessik::Tavolin
