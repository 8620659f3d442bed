#pragma once
// One rank of the skill-rank table: the level time of each toy count. The
// rank is the entry's place in the table (rank 0 first); rankID is carried.
#include <cstdint>
#include <vector>

#include "level/TableRecords.h"

namespace Vessik::Levels {

struct Data {
  std::int32_t toyCount = 0;   // toy kinds, as a pattern's objectCount
  std::int32_t levelTime = 0;  // seconds

  void Read(RecordFields& fields) { fields("toyCount", toyCount)("levelTime", levelTime); }
  bool IsUsable() const { return levelTime >= 1; }
};

struct RankData {
  std::int32_t rankID = 0;
  std::vector<Data> datas;

  void Read(RecordFields& fields) { fields("rankID", rankID).Records("datas", datas); }
};

}  // namespace Vessik::Levels
