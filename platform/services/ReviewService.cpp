/*
 * Looks up the game's review module and, when there is none, installs a SandboxReview that later
 * calls then find.
 */
#include "platform/services/ReviewService.h"

#include "platform/engine/Game.h"
#include "platform/services/SandboxReview.h"

namespace Vessik::Engine::Services {

ReviewService& ReviewService::Current() {
  Game& game = Game::Current();
  if (auto* installed = game.FindModule<ReviewService>()) return *installed;
  return game.InstallModule<ReviewService>(std::make_unique<SandboxReview>(game));
}

}  // namespace Vessik::Engine::Services
