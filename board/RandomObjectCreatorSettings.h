#pragma once
// What the level-list draft of the debug tools writes: one entry of kinds
// per level, from a first level number.
#include <cstdint>
#include <vector>

#include "platform/engine/DataAsset.h"

namespace Vessik::Toys {

class RandomObjectCreatorSettings : public Engine::DataAsset {
 public:
  static constexpr const char* AssetName = "RandomObjectCreatorSettings";

  void ReadFields(Engine::AssetFields& fields) override { fields("toysCount", toysCount)("levelStart", levelStart); }

  std::vector<std::int32_t> toysCount;
  std::int32_t levelStart = 1;
};

}  // namespace Vessik::Toys
