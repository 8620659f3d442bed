/*
 * Looks the ad service up in the current game's modules on each call, caching nothing, and gives
 * formats the names that AdImpression carries.
 */
#include "platform/services/AdService.h"

#include <memory>

#include "platform/engine/Game.h"
#include "platform/services/SandboxAdService.h"

namespace Vessik::Engine::Services {

AdService& AdService::Current() {
  Game& game = Game::Current();
  if (auto* installed = game.FindModule<AdService>()) return *installed;
  return game.InstallModule<AdService>(std::make_unique<SandboxAdService>(game));
}

std::string_view ToString(AdFormat format) { return format == AdFormat::Rewarded ? "Video" : "Inter"; }

}  // namespace Vessik::Engine::Services
