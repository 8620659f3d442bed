#include "level/LevelProgress.h"

namespace Vessik::Levels {

void LevelProgress::ReadFields(Engine::AssetFields& fields) { fields("currentLevel", currentLevel)("chest", chest); }

void LevelProgress::OnEnabled() {
  SetFilePaths();
  Load([this](Engine::BinaryReader& reader) {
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
  SetCurrentLevel(currentLevel + 1);
  if (chest) chest->Increase(increaseAmount);
}

}  // namespace Vessik::Levels
