#pragma once
// The gold of the shop's two fixed cards: the daily free gold and one gold video.
#include <cstdint>

#include "platform/engine/DataAsset.h"

namespace Vessik::Economy {

class ShopGoldAmounts : public Engine::DataAsset {
 public:
  void ReadFields(Engine::AssetFields& fields) override {
    fields("freeGold", freeGold)("rewardedVideo", rewardedVideo);
  }

  std::int32_t freeGold = 50;
  std::int32_t rewardedVideo = 20;
};

}  // namespace Vessik::Economy
