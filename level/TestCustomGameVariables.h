#pragma once
// Two level values a developer edits while a level runs; kept in memory
// only. Each set stores the value and raises its event. The level controller
// holds the asset without reading it.
#include <cstdint>

#include "platform/engine/DataAsset.h"
#include "platform/engine/Event.h"

namespace Vessik::Levels {

class TestCustomGameVariables : public Engine::DataAsset {
 public:
  void ReadFields(Engine::AssetFields& fields) override { fields("time", time)("toyCount", toyCount); }

  std::int32_t Time() const { return time; }
  void SetTime(std::int32_t value);
  std::int32_t ToyCount() const { return toyCount; }
  void SetToyCount(std::int32_t value);

  Engine::Event<> TimeChanged;
  Engine::Event<> ToyCountChanged;

 private:
  std::int32_t time = 0;      // seconds
  std::int32_t toyCount = 0;  // kinds
};

}  // namespace Vessik::Levels
