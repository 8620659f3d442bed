#pragma once
// The power-ups a chest popup draws its reward from, authored per chest kind.
#include <vector>

#include "economy/PowerUp.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/ObjectRef.h"

namespace Vessik::UI {

class ChestPowerUps : public Engine::DataAsset {
 public:
  void ReadFields(Engine::AssetFields& fields) override { fields("powerUps", powerUps); }

  std::vector<Engine::ObjectRef<Economy::PowerUp>> powerUps;
};

}  // namespace Vessik::UI
