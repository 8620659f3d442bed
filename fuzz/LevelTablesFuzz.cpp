// The stored level tables: the text of each table, as the game stores it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzGame.h"
#include "level/DifficultyPatternData.h"
#include "level/LevelDataLogger.h"
#include "level/ShowPiggyBankLevelData.h"
#include "level/SkillRankData.h"

using namespace Vessik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The tables belong to the shared game, so what one input leaves in them is still there when the
  // next one starts.
  auto& assets = Fuzz::SharedGame().Assets();
  auto [table, rest] = Fuzz::Choose(data, size, 5);
  std::string_view text(reinterpret_cast<const char*>(rest.data()), rest.size());
  switch (table) {
    // Cases 0 and 1 feed the two arguments of the same Init, with an empty object for the other,
    // so one input exercises one text at a time.
    case 0: assets.Get<Levels::DifficultyPatternData>("DifficultyPatternData").Init(text, "{}"); break;
    case 1: assets.Get<Levels::DifficultyPatternData>("DifficultyPatternData").Init("{}", text); break;
    case 2: assets.Get<Levels::LevelDataLogger>("LevelDataLogger").Init(text); break;
    case 3: assets.Get<Levels::SkillRankData>("SkillRankData").Init(text); break;
    default: assets.Get<Levels::ShowPiggyBankLevelData>("ShowPiggyBankLevelData").Init(text); break;
  }
  return 0;
}
