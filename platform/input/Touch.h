#pragma once
// One finger on the screen, as the input system reports it for a frame.
#include <glm/vec2.hpp>

namespace Vessik::Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  glm::vec2 position{0.0f};       // screen pixels from the lower-left corner
  glm::vec2 deltaPosition{0.0f};  // since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace Vessik::Engine
