#pragma once
// The authored physics settings (assets/common/PhysicsSettings.json): layer
// names by number, the layer pairs that never collide, and gravity. Applied
// to the running game when the asset is enabled.
#include <string>
#include <vector>

#include "platform/engine/DataAsset.h"

namespace Vessik::Engine::Physics {

class PhysicsSettings : public DataAsset {
 public:
  void ReadFields(AssetFields& fields) override;
  void OnEnabled() override;

  std::vector<std::string> layers;                        // index = layer number, at most 32
  std::vector<std::vector<std::string>> ignoredCollisions;  // pairs of layer names
  std::vector<float> gravity{0.0f, -9.81f, 0.0f};         // world units per second squared
};

}  // namespace Vessik::Engine::Physics
