#pragma once
// Gold prices that are settings, not stored: the price of clearing the full
// rack, the one price of sixty more seconds when the time is up, and the
// price of a full set of lives.
#include <cstdint>

#include "platform/engine/DataAsset.h"

namespace Vessik::Economy {

class Costs : public Engine::DataAsset {
 public:
  void ReadFields(Engine::AssetFields& fields) override {
    fields("cleanAllBoxesCost", cleanAllBoxesCost);
    fields("extraOneMinuteCost", extraOneMinuteCost);
    fields("fullLivesCost", fullLivesCost);
  }

  std::int32_t CleanAllBoxesCost() const { return cleanAllBoxesCost; }
  std::int32_t ExtraOneMinuteCost() const { return extraOneMinuteCost; }
  std::int32_t FullLivesCost() const { return fullLivesCost; }

 private:
  std::int32_t cleanAllBoxesCost = 100;   // authored, gold
  std::int32_t extraOneMinuteCost = 100;  // authored, gold
  std::int32_t fullLivesCost = 125;       // authored, gold
};

}  // namespace Vessik::Economy
