/*
 * Polls the screen orientation in a coroutine and raises a shared event when a determined reading
 * differs from the last one kept. The event sits in a module of the current game, so listeners
 * need no controller instance.
 */
#include "foundation/OrientationController.h"

#include "platform/engine/Game.h"

namespace Vessik::Core {

namespace {
bool IsDetermined(Engine::Orientation value) {
  using enum Engine::Orientation;
  return value == Portrait || value == PortraitUpsideDown || value == LandscapeLeft || value == LandscapeRight;
}
}  // namespace

namespace {
struct OrientationEvents {
  Engine::Event<Engine::Orientation> changed;
};
}  // namespace

Engine::Event<Engine::Orientation>& OrientationController::OnOrientationChange() {
  return Engine::Game::Current().Module<OrientationEvents>().changed;
}

void OrientationController::OnStart() { StartTask(Watch()); }

Engine::Coroutine OrientationController::Watch() {
  // The first reading is kept unchecked and raises nothing; after an Undetermined start, a later
  // Portrait reading therefore counts as a change.
  orientation = Engine::Screen::State().orientation;
  while (isAlive) {
    Engine::Orientation current = Engine::Screen::State().orientation;
    if (IsDetermined(current) && current != orientation) {
      // Stored before the event, so listeners that read the field see the new value.
      orientation = current;
      OnOrientationChange().Invoke(current);
    }
    co_await Engine::GameSeconds{waitForHalfSec};
  }
}

}  // namespace Vessik::Core
