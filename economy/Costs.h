#pragma once
// Gold prices that are settings, not stored: the price of clearing the full rack.
#include <cstdint>

#include "economy/AuthoredNumbers.h"
#include "platform/engine/DataAsset.h"

namespace Vessik::Economy {

class Costs : public Engine::DataAsset {
 public:
  void ReadFields(Engine::AssetFields& fields) override {
    ReadWholeNumber(fields, Name(), "cleanAllBoxesCost", cleanAllBoxesCost);
  }

  std::int32_t CleanAllBoxesCost() const { return cleanAllBoxesCost; }

 private:
  std::int32_t cleanAllBoxesCost = 100;  // authored, gold
};

}  // namespace Vessik::Economy
