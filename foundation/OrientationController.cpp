#include "foundation/OrientationController.h"

namespace Vessik::Core {

namespace {
bool IsDetermined(Engine::DeviceOrientation value) {
  using enum Engine::DeviceOrientation;
  return value == Portrait || value == PortraitUpsideDown || value == LandscapeLeft || value == LandscapeRight;
}
}  // namespace

void OrientationController::Start() { StartCoroutine(Watch()); }

Engine::Coroutine OrientationController::Watch() {
  orientation = Engine::Screen::State().deviceOrientation;
  while (isAlive) {
    Engine::DeviceOrientation current = Engine::Screen::State().deviceOrientation;
    if (IsDetermined(current) && current != orientation) {
      orientation = current;
      OnOrientationChange.Invoke(current);
    }
    co_await Engine::WaitForSeconds{waitForHalfSec};
  }
}

}  // namespace Vessik::Core
