#pragma once
// Display names for the board's generated rows, from the authored name table
// (FakePlayerNames). Every draw is an inclusive one of the shared random source.
#include <string>

namespace Vessik::LeaderBoard {

struct FakePlayerRankTool {
  // A row from 1 to 9 and a column from 0 to 5, then IDTable.
  static std::string RandomID();
  // The name at (row, column): "Player" on a draw of 4 in 0 to 4, or when
  // the column lies outside the row; then, on a draw of 1 in 0 to 1, a number
  // from 1000 to 9998 appended.
  static std::string IDTable(int row, int column);
};

}  // namespace Vessik::LeaderBoard
