#pragma once
// The magnet template's own timeline, beside its MagnetPowerUp: the pull
// `pullDelay` seconds of game time after it starts, the removal `leaveDelay`
// seconds after the pulled toys are gone.
#include "board/MagnetPowerUp.h"
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/ObjectRef.h"

namespace Vessik::Toys {

class MagnetAnimation : public Engine::Component {
 public:
  void OnStart() override;

  float pullDelay = 0.5f;                    // seconds of game time
  float leaveDelay = 0.3f;                   // seconds of game time

 private:
  Engine::Coroutine Run();

  Engine::ObjectRef<MagnetPowerUp> magnet;  // on the same object
};

}  // namespace Vessik::Toys
