/*
 * Forwards each static call to the InputState module of the current game, so no input is stored
 * here and a game must be current.
 */
#include "platform/input/PlayerInput.h"

#include <stdexcept>
#include <string>

#include "platform/engine/Game.h"

namespace Vessik::Engine {

InputState& PlayerInput::State() { return Game::Current().Module<InputState>(); }

int PlayerInput::TouchCount() { return static_cast<int>(State().Touches().size()); }

Touch PlayerInput::TouchAt(int index) {
  const auto& all = State().Touches();
  // The size is cast to int so that the comparison stays signed. With 2 touches, index 1 is the
  // last valid one; 2 and -1 throw.
  if (index < 0 || index >= static_cast<int>(all.size())) {
    throw std::out_of_range("touch " + std::to_string(index) + " does not exist; there are " + std::to_string(all.size()));
  }
  return all[index];
}

// Hands out the frame's own list by reference, while TouchAt returns a copy that a caller can
// keep.
const std::vector<Touch>& PlayerInput::Touches() { return State().Touches(); }

bool PlayerInput::IsButtonHeld(int button) { return State().IsButtonHeld(button); }
bool PlayerInput::WasButtonPressed(int button) { return State().WasButtonPressed(button); }
bool PlayerInput::WasButtonReleased(int button) { return State().WasButtonReleased(button); }
glm::vec2 PlayerInput::MousePosition() { return State().MousePosition(); }

bool PlayerInput::IsKeyHeld(Key key) { return State().IsKeyHeld(key); }
bool PlayerInput::WasKeyPressed(Key key) { return State().WasKeyPressed(key); }
bool PlayerInput::WasKeyReleased(Key key) { return State().WasKeyReleased(key); }

bool PlayerInput::MultiTouch() { return State().multiTouchEnabled; }
void PlayerInput::SetMultiTouch(bool enabled) { State().multiTouchEnabled = enabled; }

}  // namespace Vessik::Engine
