#pragma once
// The catalogue's gold icons by amount: the first range holding an amount
// (minValue <= amount <= maxValue) gives its icon, a sprite name.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/DataAsset.h"

namespace Vessik::IAP {

struct IconRange {
  std::int32_t minValue = 0;
  std::int32_t maxValue = 0;
  std::string icon;  // sprite name

  void ReadFields(Engine::AssetFields& fields) { fields("minValue", minValue)("maxValue", maxValue)("icon", icon); }
};

class GoldIconList : public Engine::DataAsset {
 public:
  void ReadFields(Engine::AssetFields& fields) override { fields("goldIconList", goldIconList); }

  // The icon of `amount`; empty when no range holds it.
  std::string GetGoldIcon(std::int32_t amount) const {
    for (const auto& range : goldIconList) {
      if (range.minValue <= amount && amount <= range.maxValue) return range.icon;
    }
    return {};
  }

  std::vector<IconRange> goldIconList;
};

}  // namespace Vessik::IAP
