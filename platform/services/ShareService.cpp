/*
 * Finds the running game's share service, installing a SandboxShare as the module when there is
 * none, so later calls find one in place.
 */
#include "platform/services/ShareService.h"

#include "platform/engine/Game.h"
#include "platform/services/SandboxShare.h"

namespace Vessik::Engine::Services {

ShareService& ShareService::Current() {
  Game& game = Game::Current();
  if (auto* installed = game.FindModule<ShareService>()) return *installed;
  return game.InstallModule<ShareService>(std::make_unique<SandboxShare>(game));
}

}  // namespace Vessik::Engine::Services
