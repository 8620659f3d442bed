/*
 * Maps each vibration kind to its pattern and name, and finds the running game's service.
 */
#include "platform/services/VibrationService.h"

#include <memory>

#include "platform/engine/Game.h"
#include "platform/services/SandboxVibration.h"

namespace Vessik::Engine::Services {

std::vector<int> PatternOf(Vibration kind) {
  switch (kind) {
    case Vibration::Pop: return {0, 50};
    case Vibration::Peek: return {0, 100};
    case Vibration::Nope: return {0, 50, 50, 50};
  }
  // Reached only by a value outside the enum, which gets an empty pattern.
  return {};
}

std::string_view ToString(Vibration kind) {
  switch (kind) {
    case Vibration::Pop: return "pop";
    case Vibration::Peek: return "peek";
    case Vibration::Nope: return "nope";
  }
  return "";
}

VibrationService& VibrationService::Current() {
  Game& game = Game::Current();
  if (auto* installed = game.FindModule<VibrationService>()) return *installed;
  // The sandbox is installed, not just returned, so later calls find the same object and its
  // record of patterns.
  return game.InstallModule<VibrationService>(std::make_unique<SandboxVibration>());
}

}  // namespace Vessik::Engine::Services
