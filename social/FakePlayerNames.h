#pragma once
// The given names the board's generated rows are called by: 9 rows of 6
// (authored; rows number from 1). A row that is not there reads as empty.
#include <string>
#include <vector>

#include "platform/engine/DataAsset.h"

namespace Vessik::LeaderBoard {

class FakePlayerNames : public Engine::DataAsset {
 public:
  static constexpr const char* AssetName = "FakePlayerNames";

  void ReadFields(Engine::AssetFields& fields) override { fields("rows", rows); }

  // The running game's table, or null when its assets hold none.
  static const FakePlayerNames* Current();
  // The names of row `number` (1 to 9), empty for any other number.
  const std::vector<std::string>& Row(int number) const;

  std::vector<std::vector<std::string>> rows;
};

}  // namespace Vessik::LeaderBoard
