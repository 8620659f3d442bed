#pragma once
// The gold each in-level video-for-gold button gives, authored per popup.
#include <cstdint>

#include "economy/AuthoredNumbers.h"
#include "platform/engine/DataAsset.h"

namespace Vessik::UI {

class VideoGoldAmounts : public Engine::DataAsset {
 public:
  void ReadFields(Engine::AssetFields& fields) override {
    Economy::ReadWholeNumber(fields, Name(), "buyPowerUpPopup", buyPowerUpPopup);
    Economy::ReadWholeNumber(fields, Name(), "timeIsUpPopup", timeIsUpPopup);
    Economy::ReadWholeNumber(fields, Name(), "outOfBoxPopup", outOfBoxPopup);
  }

  std::int32_t buyPowerUpPopup = 10;
  std::int32_t timeIsUpPopup = 10;
  std::int32_t outOfBoxPopup = 10;
};

}  // namespace Vessik::UI
