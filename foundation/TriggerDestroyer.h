#pragma once
#include "platform/engine/Component.h"

namespace Vessik::Core {

// Removes its own object on request (bound to animation or interface events).
class TriggerDestroyer : public Engine::Component {
 public:
  void Destroy();
};

}  // namespace Vessik::Core
