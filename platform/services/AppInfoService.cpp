/*
 * Resolves the service through the current game on each call, so the answer follows that game and
 * no pointer is cached here.
 */
#include "platform/services/AppInfoService.h"

#include <memory>

#include "platform/engine/Game.h"
#include "platform/services/SandboxAppInfo.h"

namespace Vessik::Engine::Services {

AppInfoService& AppInfoService::Current() {
  Game& game = Game::Current();
  if (auto* installed = game.FindModule<AppInfoService>()) return *installed;
  return game.InstallModule<AppInfoService>(std::make_unique<SandboxAppInfo>(game));
}

}  // namespace Vessik::Engine::Services
