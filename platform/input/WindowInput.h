#pragma once
// Applies a window's events to the running game: the mouse and fingers to
// the input state (the mouse drives touch 0 while no finger is down), keys
// as keys, typing to the text field that holds the keyboard, a resize to the screen, focus and pause to the components'
// focus and pause hooks (each change once), and a close request as a quit.
// Losing focus lets go of the mouse buttons and fingers, whose releases the
// window will not see.
#include <cstdint>
#include <map>

#include "platform/input/WindowEvent.h"

namespace Vessik::Engine {

class Game;

class WindowInput {
 public:
  explicit WindowInput(Game& game) : game(game) {}

  void Apply(const WindowEvent& event);

 private:
  // The input state's number for a device finger: the lowest free one.
  int FingerNumber(std::int64_t finger);
  void LetGo();

  Game& game;
  std::map<std::int64_t, int> fingers;  // device finger -> number, while down
  int buttonsHeld = 0;                  // bit per mouse button
  bool hasFocus = true;
  bool paused = false;
};

}  // namespace Vessik::Engine
