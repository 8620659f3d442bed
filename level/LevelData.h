#pragma once
// One level of the Palomir per-level table: the catalogue entries (by asset
// name) used on the level and those it unlocks.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "level/TableRecords.h"

namespace Vessik::Levels {

struct LevelData {
  std::int32_t level = 0;
  std::vector<std::string> objectList;                      // entries used on the level
  std::optional<std::vector<std::string>> unlockObjectList;  // entries first unlocked here; may be absent
  std::int32_t time = 0;                                    // seconds; not read by the game

  void Read(RecordFields& fields) {
    fields("level", level)("objectList", objectList)("unlockObjectList", unlockObjectList)("time", time);
  }
};

}  // namespace Vessik::Levels
