#include "platform/engine/Screen.h"

#include "platform/engine/Game.h"

namespace Vessik::Engine {

ScreenState& Screen::State() { return Game::Current().Module<ScreenState>(); }
int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
float Screen::dpi() { return State().dpi; }
Rect Screen::safeArea() { return State().safeArea; }

}  // namespace Vessik::Engine
