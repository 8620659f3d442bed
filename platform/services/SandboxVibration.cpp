/*
 * Gives the sandbox to the game but returns a reference taken before the move, since the
 * moved-from pointer is empty.
 */
#include "platform/services/SandboxVibration.h"

#include <memory>

#include "platform/engine/Game.h"

namespace Vessik::Engine::Services {

SandboxVibration& SandboxVibration::Install(Game& game) {
  auto sandbox = std::make_unique<SandboxVibration>();
  SandboxVibration& installed = *sandbox;
  game.InstallModule<VibrationService>(std::move(sandbox));
  return installed;
}

}  // namespace Vessik::Engine::Services
