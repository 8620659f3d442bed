/*
 * Keeps a list of levels in storage: read back when enabled, written out in full after each
 * append.
 */
#include "level/PiggyBankShowedLevels.h"

#include <algorithm>

namespace Vessik::Levels {

void PiggyBankShowedLevels::OnEnabled() {
  SetFilePaths();
  Load([this](Engine::BinaryReader& reader) {
    std::int32_t count = reader.ReadInt32();
    // Filled apart from the member, so a throw halfway leaves showedLevels as it was.
    std::vector<std::int32_t> levels;
    for (std::int32_t i = 0; i < count; ++i) levels.push_back(reader.ReadInt32());  // a short payload throws
    showedLevels = std::move(levels);
  });
}

bool PiggyBankShowedLevels::IsLevelAlreadySaved(std::int32_t level) const {
  return std::find(showedLevels.begin(), showedLevels.end(), level) != showedLevels.end();
}

void PiggyBankShowedLevels::AddShowLevel(std::int32_t level) {
  showedLevels.push_back(level);
  Save([this](Engine::BinaryWriter& writer) {
    // The count leads because the reader loops by it: levels 5 and 9 are stored as 2, 5, 9.
    writer.WriteInt32(ShowedLevelsCount());
    for (std::int32_t shown : showedLevels) writer.WriteInt32(shown);
  });
}

}  // namespace Vessik::Levels
