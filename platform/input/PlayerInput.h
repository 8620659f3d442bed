#pragma once
// Static reads of the running game's input (see InputState for what a frame
// reports). Tests and the window feed it through PlayerInput::State().
// The rest of this folder: PointerRouter (pointer events to the interface and to
// 3D objects), PointerEvents (event data, handler interfaces, ray casters),
// BodyPicker (the camera's ray into the physics world).
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/InputState.h"

namespace Vessik::Engine {

struct PlayerInput {
  static InputState& State();

  static int TouchCount();
  // `index` below TouchCount(); another index is a programming error.
  static Touch TouchAt(int index);
  static const std::vector<Touch>& Touches();

  static bool IsButtonHeld(int button);
  static bool WasButtonPressed(int button);
  static bool WasButtonReleased(int button);
  static glm::vec2 MousePosition();

  static bool IsKeyHeld(Key key);
  static bool WasKeyPressed(Key key);
  static bool WasKeyReleased(Key key);

  static bool MultiTouch();
  static void SetMultiTouch(bool enabled);
};

}  // namespace Vessik::Engine
