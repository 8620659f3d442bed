#pragma once
// What draws the game: a module of the running game. A windowed run
// installs the window's renderer (WindowRenderer), which draws every frame
// in the render phase; any other run gets the null renderer, which opens no
// window, makes no OpenGL call and takes no pictures.
#include <filesystem>

namespace Vessik::Engine {
class Game;
}

namespace Vessik::Engine::Render {

struct Picture;

class Renderer {
 public:
  virtual ~Renderer() = default;

  // The installed renderer; a null one is installed when there is none.
  static Renderer& Of(Game& game);

  virtual bool IsWindowed() const = 0;
  // Draws the game as it stands into a picture; false (with a warning) when
  // there is nothing to draw with.
  virtual bool Capture(Picture& picture) = 0;
  // Captures and writes a PNG file; false with the reason logged.
  bool SaveScreenshot(const std::filesystem::path& file);
};

class NullRenderer : public Renderer {
 public:
  bool IsWindowed() const override { return false; }
  bool Capture(Picture& picture) override;
};

}  // namespace Vessik::Engine::Render
