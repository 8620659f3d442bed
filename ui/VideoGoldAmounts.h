#pragma once
// The gold each in-level video-for-gold button gives, authored per popup.
#include <cstdint>

#include "platform/engine/DataAsset.h"

namespace Vessik::UI {

class VideoGoldAmounts : public Engine::DataAsset {
 public:
  void ReadFields(Engine::AssetFields& fields) override {
    fields("buyPowerUpPopup", buyPowerUpPopup);
    fields("timeIsUpPopup", timeIsUpPopup);
    fields("outOfBoxPopup", outOfBoxPopup);
  }

  std::int32_t buyPowerUpPopup = 10;
  std::int32_t timeIsUpPopup = 10;
  std::int32_t outOfBoxPopup = 10;
};

}  // namespace Vessik::UI
