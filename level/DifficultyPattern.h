#pragma once
// One difficulty pattern: how many toy kinds a level has and, for a starter
// level or with the rank system off, its seconds. A pattern is usable with
// at least one kind and one second.
#include <cstdint>

#include "level/TableRecords.h"

namespace Vessik::Levels {

struct DifficultyPattern {
  std::int32_t stage = 0;        // the level of a starter pattern; not read in the cycle
  std::int32_t difficulty = 0;   // rank offset, may be negative
  std::int32_t objectCount = 0;  // toy kinds (three toys each); the key into the rank table
  std::int32_t time = 0;         // seconds
  std::int32_t leftTime = 0;     // carried, not read

  void Read(RecordFields& fields) {
    fields("stage", stage)("difficulty", difficulty)("objectCount", objectCount)("time", time)("leftTime", leftTime);
  }
  bool IsUsable() const { return objectCount >= 1 && time >= 1; }
};

}  // namespace Vessik::Levels
