/*
 * Gives a game its renderer and turns a captured picture into a PNG file.
 */
#include "platform/render/Renderer.h"

#include "platform/engine/Game.h"
#include "platform/render/Picture.h"

namespace Vessik::Engine::Render {

Renderer& Renderer::Of(Game& game) {
  // An installed renderer wins; otherwise the null one is installed, and later calls find it.
  if (auto* installed = game.FindModule<Renderer>()) return *installed;
  return game.InstallModule<Renderer>(std::make_unique<NullRenderer>());
}

bool Renderer::SaveScreenshot(const std::filesystem::path& file) {
  Picture picture;
  // Nothing is logged here, as Capture reports its own reason, like NullRenderer's below.
  if (!Capture(picture)) return false;
  std::string error;
  if (!picture.SavePng(file, error)) {
    Log::Error("The screenshot is not saved: {}", error);
    return false;
  }
  Log::Info("Screenshot saved to {}", file.string());
  return true;
}

bool NullRenderer::Capture(Picture&) {
  Log::Warning("A headless run draws nothing, so it takes no screenshot");
  return false;
}

}  // namespace Vessik::Engine::Render
