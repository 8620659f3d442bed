#pragma once
// The renderer of a windowed run. Each frame's input phase begins with the
// window's events (see WindowInput); the render phase draws every enabled
// camera bottom first by draw order (SceneDrawer), then the interface on
// top (InterfaceDrawer), and shows the picture. A camera over canvases up
// to a sorting order is drawn after those canvases, before the rest. Game
// code never sees OpenGL: everything it draws comes from components
// (Camera, MeshRenderer, Outline, DirectionalLight, ParticleEffect, the
// interface toolkit).
#include <memory>
#include <string>

#include "platform/engine/Event.h"
#include "platform/input/WindowInput.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"

namespace Vessik::Engine::Render {

class WindowRenderer : public Renderer, public Object {
 public:
  // Opens the window, sizes the screen to it and installs the renderer as
  // `game`'s (`game` must not be headless). Null, with a one-line `error`,
  // when no window opens.
  static WindowRenderer* Open(Game& game, const WindowOptions& options, std::string& error);
  ~WindowRenderer() override;

  bool IsWindowed() const override { return true; }
  bool Capture(Picture& picture) override;
  Window& TheWindow() { return *window; }
  long FramesShown() const { return framesShown; }
  // Meshes held in video memory now (one per shared mesh drawn).
  std::size_t MeshesUploaded() const;
  // Draws of lit meshes in the last frame drawn: one a mesh and camera for
  // its opaque copies, one for each run of its translucent ones.
  std::size_t MeshDrawsLastFrame() const;

 private:
  struct Drawers;
  WindowRenderer(Game& game, std::unique_ptr<Window> window, std::unique_ptr<Drawers> drawers);
  void TakeEvents();
  void DrawAll();
  void ShowFrame();

  Game& game;
  std::unique_ptr<Window> window;
  std::unique_ptr<Drawers> drawers;  // after the window: freed while its context lives
  WindowInput input;
  Connection windowEvents;
  Connection renderPhase;
  long framesShown = 0;
};

}  // namespace Vessik::Engine::Render
