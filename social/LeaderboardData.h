#pragma once
// The stored board: the rows, the two bought one-time offers, and the build
// state, kept as JSON text under the preference "leaderboardJson". Keys in
// the order topTenDatas, neighbourDatas, buySpecial, buyDiamond, hasInit,
// lastLevel, playerRank.
#include <cstdint>
#include <string>
#include <vector>

#include "social/LeaderboardCardData.h"

namespace Vessik::LeaderBoard {

struct LeaderboardData {
  std::vector<LeaderboardCardData> topTenDatas;
  std::vector<LeaderboardCardData> neighbourDatas;
  bool buySpecial = false;
  bool buyDiamond = false;
  bool hasInit = false;
  std::int32_t lastLevel = 0;
  std::int32_t playerRank = 996;

  std::string ToJsonText() const;
  // The record `text` holds. Text that is no JSON object gives a fresh
  // record; a member that does not read keeps its fresh value. Each problem
  // is added to `problems`.
  static LeaderboardData FromJsonText(const std::string& text, std::vector<std::string>& problems);
};

}  // namespace Vessik::LeaderBoard
