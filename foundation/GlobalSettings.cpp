#include "foundation/GlobalSettings.h"

#include "platform/engine/Screen.h"

namespace Vessik::Core {

void GlobalSettings::Start() {
  auto& screen = Engine::Screen::State();
  screen.neverSleep = true;
  screen.targetFrameRate = 60;
}

}  // namespace Vessik::Core
