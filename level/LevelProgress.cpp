/*
 * Holds the player's level, which the stored file replaces once the object is enabled, and moves
 * it on together with the level chest.
 */
#include "level/LevelProgress.h"

#include <algorithm>
#include <limits>

namespace Vessik::Levels {

void LevelProgress::ReadFields(Engine::AssetFields& fields) {
  fields("currentLevel", currentLevel)("chest", chest);
  currentLevel = std::max(currentLevel, 1);  // levels count from 1
}

void LevelProgress::OnEnabled() {
  SetFilePaths();
  Load([this](Engine::BinaryReader& reader) {
    // The stored level is taken as it is; the floor of 1 in ReadFields covers the authored value
    // alone.
    currentLevel = reader.ReadInt32();
    CurrentLevelChanged.Invoke();
  });
}

void LevelProgress::SetCurrentLevel(std::int32_t value) {
  currentLevel = value;
  CurrentLevelChanged.Invoke();
  Save([this](Engine::BinaryWriter& writer) { writer.WriteInt32(currentLevel); });
}

}  // namespace Vessik::Levels

namespace Vessik::Levels {

void LevelProgress::Increase(std::int32_t increaseAmount) {
  // Saturates: a stored level at the largest value stays there.
  SetCurrentLevel(currentLevel < std::numeric_limits<std::int32_t>::max() ? currentLevel + 1 : currentLevel);
  // Listeners of CurrentLevelChanged have already run by now, before the chest grows.
  if (chest) chest->Increase(increaseAmount);
}

}  // namespace Vessik::Levels
