/*
 * Drives the magnet through one coroutine, checking the reference again after each wait because
 * the component may be gone by then.
 */
#include "board/MagnetAnimation.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

namespace Vessik::Toys {

void MagnetAnimation::OnStart() {
  magnet = Owner().Get<MagnetPowerUp>();
  StartTask(Run());
}

Engine::Coroutine MagnetAnimation::Run() {
  co_await Engine::GameSeconds{pullDelay};
  if (!magnet) {
    Engine::Log::Error("The magnet template has no MagnetPowerUp beside its MagnetAnimation; the board stays blocked");
    co_return;
  }
  magnet->BringThreeToyToMagnet();
  // A vanished magnet ends the wait too, before IsPulling could be called on it.
  co_await Engine::Until{[this] { return !magnet || !magnet->IsPulling(); }};
  co_await Engine::GameSeconds{leaveDelay};
  if (magnet) magnet->DestroyMagnet();
}

}  // namespace Vessik::Toys
