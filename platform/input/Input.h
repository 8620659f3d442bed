#pragma once
// Static reads of the running game's input (see InputSystem for what a frame
// reports). Tests and the window feed it through Input::State().
// The rest of this folder: EventSystem (pointer events to the interface and to
// 3D objects), PointerEvents (event data, handler interfaces, ray casters),
// PhysicsRaycaster (the camera's ray into the physics world).
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/InputSystem.h"

namespace Vessik::Engine {

struct Input {
  static InputSystem& State();

  static int touchCount();
  // `index` below touchCount(); another index is a programming error.
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();

  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static glm::vec2 mousePosition();

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);

  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);
};

}  // namespace Vessik::Engine
