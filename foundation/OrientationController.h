#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Screen.h"

namespace Vessik::Core {

// Watches the device orientation every 0.5 s of game time and reports a change
// to portrait, portrait upside down or either landscape; undetermined, face-up
// and face-down readings are ignored.
class OrientationController : public Engine::Component {
 public:
  void OnStart() override;
  void OnDestroyed() override { isAlive = false; }

  // A static event of the run: it ends with the game.
  static Engine::Event<Engine::Orientation>& OnOrientationChange();

  Engine::Orientation orientation = Engine::Orientation::Undetermined;  // the last one seen
  bool isAlive = true;
  float waitForHalfSec = 0.5f;  // game time

 private:
  Engine::Coroutine Watch();
};

}  // namespace Vessik::Core
