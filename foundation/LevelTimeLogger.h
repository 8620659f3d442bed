#pragma once
// The seconds left on the countdown of a saved unfinished level. Every set
// saves. Payload: int32 time.
#include <cstdint>

#include "foundation/StoredScriptableObject.h"

namespace Vessik::Data {

class LevelTimeLogger : public Core::StoredScriptableObject {
 public:
  void ReadFields(Engine::AssetFields& fields) override;
  void OnEnabled() override;

  std::int32_t Time() const { return time; }
  void SetTime(std::int32_t value);

 private:
  std::int32_t time = 0;  // seconds
};

}  // namespace Vessik::Data
