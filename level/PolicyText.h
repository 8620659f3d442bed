#pragma once
// The privacy-policy text of the first-scene loader's panel, authored with
// the game; its links are made clickable when the loader starts.
#include <string>

#include "platform/engine/DataAsset.h"

namespace Vessik::Levels {

class PolicyText : public Engine::DataAsset {
 public:
  static constexpr const char* AssetName = "PolicyText";

  void ReadFields(Engine::AssetFields& fields) override { fields("text", text); }

  std::string text;
};

}  // namespace Vessik::Levels
