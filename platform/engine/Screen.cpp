/*
 * Forwards the static screen reads to the ScreenState module of the current game, so they need a
 * running game.
 */
#include "platform/engine/Screen.h"

#include "platform/engine/Game.h"

namespace Vessik::Engine {

ScreenState& Screen::State() { return Game::Current().Module<ScreenState>(); }
int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
float Screen::Density() { return State().density; }
Rect Screen::SafeArea() { return State().safeArea; }

}  // namespace Vessik::Engine
