#pragma once
// The seconds left on the countdown of a saved unfinished level, and the
// stars the level had earned by then (the base of the claim popup's
// multiplier). Every set saves. Payload: int32 time, then int32 stars; a
// file written before the stars were kept ends after the time and loads
// with 0 stars.
#include <cstdint>

#include "foundation/StoredScriptableObject.h"

namespace Vessik::Data {

class LevelTimeLogger : public Core::StoredScriptableObject {
 public:
  void ReadFields(Engine::AssetFields& fields) override;
  void OnEnabled() override;

  std::int32_t Time() const { return time; }
  void SetTime(std::int32_t value);
  std::int32_t Stars() const { return stars; }
  void SetStars(std::int32_t value);

 private:
  void SaveFields();

  std::int32_t time = 0;   // seconds
  std::int32_t stars = 0;  // the level's stars when saved
};

}  // namespace Vessik::Data
