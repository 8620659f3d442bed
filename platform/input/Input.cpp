/*
 * Forwards each call to the input system of the current game and keeps no state of its own, so the
 * answers change when the current game does.
 */
#include "platform/input/Input.h"

#include <stdexcept>
#include <string>

#include "platform/engine/Game.h"

namespace Vessik::Engine {

InputSystem& Input::State() { return Game::Current().Module<InputSystem>(); }

int Input::touchCount() { return static_cast<int>(State().touches().size()); }

// Throws instead of clamping: with two touches, 0 and 1 are valid, while -1 and 2 throw. The
// result is a copy, so it stays as it was when later frames change the list.
Touch Input::GetTouch(int index) {
  const auto& all = State().touches();
  if (index < 0 || index >= static_cast<int>(all.size())) {
    throw std::out_of_range("touch " + std::to_string(index) + " does not exist; there are " + std::to_string(all.size()));
  }
  return all[index];
}

const std::vector<Touch>& Input::touches() { return State().touches(); }

bool Input::GetMouseButton(int button) { return State().GetMouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return State().GetMouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return State().GetMouseButtonUp(button); }
glm::vec2 Input::mousePosition() { return State().mousePosition(); }

bool Input::GetKey(KeyCode key) { return State().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return State().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return State().GetKeyUp(key); }

bool Input::multiTouchEnabled() { return State().multiTouchEnabled; }
void Input::SetMultiTouchEnabled(bool enabled) { State().multiTouchEnabled = enabled; }

}  // namespace Vessik::Engine
