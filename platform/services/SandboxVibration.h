#pragma once
// The vibration service of desktop runs and tests: there is no motor, so it
// is silent, and it keeps every pattern asked for, in order.
#include <vector>

#include "platform/services/VibrationService.h"

namespace Vessik::Engine {
class Game;
}

namespace Vessik::Engine::Services {

class SandboxVibration : public VibrationService {
 public:
  // Makes it the vibration service of `game`.
  static SandboxVibration& Install(Game& game);

  void Initialize() override { ++initializeCount; }
  void Vibrate(Vibration kind) override { played.push_back(kind); }

  int initializeCount = 0;
  std::vector<Vibration> played;
};

}  // namespace Vessik::Engine::Services
