#pragma once
// The desktop window with its OpenGL 3.3 core context, shaped like a phone
// held upright. Its pixel size and density feed the screen; its events
// arrive in the game's own terms (WindowEvent). The window owns the
// system's video part while it is open; a headless run never opens one.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/WindowEvent.h"

namespace Vessik::Engine::Render {

struct WindowOptions {
  std::string title = "Vessik";
  int width = 540;   // window units; shrunk to fit a smaller display, keeping the shape
  int height = 960;
};

class Window {
 public:
  // Null, with a one-line `error`, when there is no display to open a
  // window on or no OpenGL 3.3 core context. A display is a real one (X11,
  // Wayland and the like) unless SDL_VIDEODRIVER names another.
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  glm::ivec2 PixelSize() const;  // of the drawing area
  float Density() const;         // dots per inch; 96 per window unit when the display does not say
  // Resizes in window units (the resize event follows).
  void SetSize(int width, int height);
  // Everything the window reported since the last call, oldest first.
  std::vector<WindowEvent> TakeEvents();
  // Shows what was drawn since the last call.
  void Present();

 private:
  struct Parts;
  explicit Window(std::unique_ptr<Parts> parts);
  std::unique_ptr<Parts> parts;
};

}  // namespace Vessik::Engine::Render
