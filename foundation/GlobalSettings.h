#pragma once
#include "platform/engine/Component.h"

namespace Vessik::Core {

// At start: the screen never dims or sleeps, and the game aims at 60 frames a second.
class GlobalSettings : public Engine::Component {
 public:
  void OnStart() override;
};

}  // namespace Vessik::Core
