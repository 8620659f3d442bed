#pragma once
// Kinds of progress chest; the numbers are the authored values.
#include <cstdint>

namespace Vessik::Economy {

enum class ChestType : std::int32_t { StarChest = 0, LevelChest = 1, GameModeChest = 2, PiggyBank = 3 };

}  // namespace Vessik::Economy
