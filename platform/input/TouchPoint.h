#pragma once
// One finger on the screen, as the input system reports it for a frame.
#include <glm/vec2.hpp>

namespace Vessik::Engine {

enum class TouchStage { Down, Moving, Holding, Up, Cancelled };

struct Touch {
  int finger = 0;
  glm::vec2 position{0.0f};       // screen pixels from the lower-left corner
  glm::vec2 movement{0.0f};  // since the previous frame
  TouchStage phase = TouchStage::Down;
};

}  // namespace Vessik::Engine
