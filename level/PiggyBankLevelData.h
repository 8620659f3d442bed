#pragma once
// One level after which the piggy-bank popup may be offered.
#include <cstdint>

#include "level/TableRecords.h"

namespace Vessik::Levels {

struct PiggyBankLevelData {
  std::int32_t level = 0;

  void Read(RecordFields& fields) { fields("level", level); }
};

}  // namespace Vessik::Levels
