/*
 * Makes up one display name per call from random draws over the shared name table.
 */
#include "social/FakePlayerRankTool.h"

#include "platform/engine/Random.h"
#include "social/FakePlayerNames.h"

namespace Vessik::LeaderBoard {

std::string FakePlayerRankTool::RandomID() {
  int row = Engine::Random::RangeInclusive(1, 9);
  int column = Engine::Random::RangeInclusive(0, 5);
  return IDTable(row, column);
}

std::string FakePlayerRankTool::IDTable(int row, int column) {
  static const std::vector<std::string> none;
  const auto* table = FakePlayerNames::Current();
  const auto& names = table ? table->Row(row) : none;
  bool plain = Engine::Random::RangeInclusive(0, 4) == 4;
  // A missing table or row gives an empty list, so even column 0 fails the size test and the name
  // is "Player".
  std::string name = plain || column < 0 || column >= static_cast<int>(names.size()) ? "Player" : names[column];
  if (Engine::Random::RangeInclusive(0, 1) == 1) name += std::to_string(Engine::Random::RangeInclusive(1000, 9998));
  return name;
}

}  // namespace Vessik::LeaderBoard
