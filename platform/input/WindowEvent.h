#pragma once
// What a desktop window reports, in the game's own terms: the window turns
// its system's events into these, and WindowInput applies them to the game.
#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

#include "platform/input/Key.h"

namespace Vessik::Engine {

struct WindowEvent {
  enum class Kind {
    MouseMoved,      // position
    MouseButton,     // button, pressed, position
    FingerDown,      // finger, position
    FingerMoved,     // finger, position
    FingerUp,        // finger
    KeyChanged,      // key, pressed
    TextTyped,       // text
    TextErased,      // the last character typed away (backspace)
    TextSubmitted,   // the typing ended (return)
    Resized,         // size, density
    FocusGained,
    FocusLost,
    Paused,          // the application went to the background (or the window was minimised)
    Resumed,
    CloseRequested,
  };

  Kind kind = Kind::MouseMoved;
  glm::vec2 position{0.0f};  // screen pixels from the lower-left corner
  int button = 0;            // mouse button 0 to 6
  bool pressed = false;
  std::int64_t finger = 0;   // the device's own number for the finger
  Key key = Key::Back;
  glm::ivec2 size{0};        // pixels
  float density = 0;         // dots per inch
  std::string text;          // UTF-8
};

}  // namespace Vessik::Engine
