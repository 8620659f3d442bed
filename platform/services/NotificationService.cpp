/*
 * Finds the service among the current game's modules; the sandbox is registered as
 * NotificationService, the type looked up, so later calls reuse it.
 */
#include "platform/services/NotificationService.h"

#include <memory>

#include "platform/engine/Game.h"
#include "platform/services/SandboxNotifications.h"

namespace Vessik::Engine::Services {

NotificationService& NotificationService::Current() {
  Game& game = Game::Current();
  if (auto* installed = game.FindModule<NotificationService>()) return *installed;
  return game.InstallModule<NotificationService>(std::make_unique<SandboxNotifications>(game));
}

}  // namespace Vessik::Engine::Services
