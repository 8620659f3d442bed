/*
 * Sets the display options once, in place on the engine's screen state.
 */
#include "foundation/GlobalSettings.h"

#include "platform/engine/Screen.h"

namespace Vessik::Core {

void GlobalSettings::OnStart() {
  auto& screen = Engine::Screen::State();
  screen.keepAwake = true;
  screen.frameRate = 60;
}

}  // namespace Vessik::Core
