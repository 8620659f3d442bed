/*
 * Ties the window to the game's frame through two subscriptions: one feeds window events to the
 * input before a frame, the other draws and presents in the render phase. DrawAll composes the
 * whole picture from the registered cameras, mesh renderers, effects and canvases, and both
 * ShowFrame and Capture go through it. Open builds window, drawers and renderer in that order,
 * because the drawers need the window's context, and then hands ownership to the game.
 */
#include "platform/render/WindowRenderer.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include <epoxy/gl.h>

#include "platform/engine/Camera.h"
#include "platform/engine/Game.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Screen.h"
#include "platform/input/InputState.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/InterfaceDrawer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Picture.h"
#include "platform/render/SceneDrawer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Canvases.h"
#include "platform/ui/ParticleEffect.h"

namespace Vessik::Engine::Render {

struct WindowRenderer::Drawers {
  SceneDrawer scene;
  InterfaceDrawer interface;
};

namespace {
// Playing effects outside any canvas (those inside are drawn with their canvas).
std::vector<Widgets::ParticleEffect*> EffectsInTheWorld() {
  std::vector<Widgets::ParticleEffect*> effects;
  for (auto* effect : Registry<Widgets::ParticleEffect>::Current().All()) {
    if (effect->IsPlaying() && effect->Owner().IsActive() && !effect->Owner().FindInParents<Widgets::Canvas>()) {
      effects.push_back(effect);
    }
  }
  return effects;
}

// Only the first registered light reaches the scene; with none, the drawer gets null.
DirectionalLight* FirstLight() {
  const auto& lights = Registry<DirectionalLight>::Current().All();
  return lights.empty() ? nullptr : lights.front();
}
}  // namespace

WindowRenderer* WindowRenderer::Open(Game& game, const WindowOptions& options, std::string& error) {
  if (game.Options().headless) throw std::logic_error("a headless game draws nothing; make it with headless off");
  auto window = Window::Open(options, error);
  if (!window) return nullptr;
  std::unique_ptr<Drawers> drawers;
  // Shader programs are built here, which needs the context Window::Open has just made. They throw
  // std::runtime_error when the driver rejects them; the window then closes on return and the game
  // has no new renderer installed.
  try {
    drawers = std::make_unique<Drawers>();
  } catch (const std::runtime_error& e) {
    error = std::string("the OpenGL driver can not draw the game: ") + e.what();
    return nullptr;
  }
  auto renderer = std::unique_ptr<WindowRenderer>(new WindowRenderer(game, std::move(window), std::move(drawers)));
  return static_cast<WindowRenderer*>(&game.InstallModule<Renderer>(std::move(renderer)));
}

WindowRenderer::WindowRenderer(Game& game, std::unique_ptr<Window> opened, std::unique_ptr<Drawers> made)
    : game(game), window(std::move(opened)), drawers(std::move(made)), input(game) {
  windowEvents = game.Module<InputState>().beforeFrame.Subscribe(*this, [this] { TakeEvents(); });
  renderPhase = game.Phases().render.Subscribe(*this, [this] { ShowFrame(); });
  // The screen gets its size and density here, so that they are right before any resize event has
  // come.
  auto& screen = Screen::State();
  glm::ivec2 size = window->PixelSize();
  screen.SetSize(size.x, size.y);
  screen.density = window->Density();
}

WindowRenderer::~WindowRenderer() = default;

std::size_t WindowRenderer::MeshesUploaded() const { return drawers->scene.Meshes().Count(); }

// DrawAll resets the count, so this sums over all cameras of the latest drawing, a Capture
// included.
std::size_t WindowRenderer::MeshDrawsLastFrame() const { return drawers->scene.LitDraws(); }

void WindowRenderer::TakeEvents() {
  for (const auto& event : window->TakeEvents()) input.Apply(event);
}

void WindowRenderer::DrawAll() {
  drawers->scene.ResetDrawCount();
  glm::ivec2 size = window->PixelSize();
  glViewport(0, 0, size.x, size.y);
  // Clearing obeys the scissor test and the write masks, so whatever the last drawing left set is
  // undone first; otherwise parts of the old picture, depth or stencil could survive.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glStencilMask(0xFF);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

  const std::vector<MeshRenderer*>& renderers = Registry<MeshRenderer>::Current().All();
  const auto effects = EffectsInTheWorld();
  DirectionalLight* light = FirstLight();
  std::vector<Widgets::Canvas*> canvases;
  if (auto* registry = game.FindModule<Widgets::Canvases>()) canvases = registry->RootsBottomFirst();
  auto drawn = canvases.begin();
  // Each camera over canvases comes after the canvases it covers.
  auto cameras = Camera::InDrawOrder();
  // Cameras without a limit count as INT_MIN and come first. The sort is stable, so equal limits
  // keep their draw order.
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
    return a->overCanvasesUpTo.value_or(INT_MIN) < b->overCanvasesUpTo.value_or(INT_MIN);
  });
  for (Camera* camera : cameras) {
    if (camera->overCanvasesUpTo) {
      // The search starts at drawn, which only moves forward, so no canvas is drawn twice; this
      // relies on both lists being in rising order. With canvases at 0, 5 and 10 and a camera over
      // 5, canvases 0 and 5 are drawn, then the camera, then canvas 10 after the loop.
      auto covered = std::find_if(drawn, canvases.end(),
                                  [&](const Widgets::Canvas* canvas) { return canvas->SortingOrder() > *camera->overCanvasesUpTo; });
      if (covered != drawn) drawers->interface.Draw(size, {drawn, covered});
      drawn = covered;
    }
    drawers->scene.Draw(*camera, renderers, light, effects);
  }
  drawers->interface.Draw(size, {drawn, canvases.end()});
  drawers->scene.Meshes().FreeUnused();
}

void WindowRenderer::ShowFrame() {
  DrawAll();
  window->Present();
  ++framesShown;
}

bool WindowRenderer::Capture(Picture& picture) {
  // Draws afresh and reads before any swap, since the back buffer's content is undefined after
  // one. The picture is not presented and framesShown stays as it is.
  DrawAll();
  glm::ivec2 size = window->PixelSize();
  picture.width = size.x;
  picture.height = size.y;
  std::vector<std::uint8_t> rows(static_cast<std::size_t>(size.x) * size.y * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  // The window's rows run from the bottom; a picture's from the top.
  picture.pixels.resize(rows.size());
  const std::size_t stride = static_cast<std::size_t>(size.x) * 4;
  for (int y = 0; y < size.y; ++y) {
    // In a picture 4 rows high, row 0 is copied from row 3 and row 3 from row 0.
    std::copy_n(&rows[(size.y - 1 - y) * stride], stride, &picture.pixels[y * stride]);
  }
  // Every fourth byte from 3 on is alpha. Blending can leave any value there, so it is forced
  // opaque.
  for (std::size_t i = 3; i < picture.pixels.size(); i += 4) picture.pixels[i] = 255;
  return true;
}

}  // namespace Vessik::Engine::Render
