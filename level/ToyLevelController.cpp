/*
 * Keeps the toys in step with the level table while enabled, scanning the whole table once for
 * every toy on each change.
 */
#include "level/ToyLevelController.h"

namespace Vessik::Levels {

void ToyLevelController::OnEnabled() {
  if (levelDataLogger) levelDataChanged = levelDataLogger->OnLevelDataChanged.Subscribe(*this, [this] { SetToyLevels(); });
}

void ToyLevelController::OnDisabled() { levelDataChanged.Disconnect(); }

void ToyLevelController::SetToyLevels() {
  if (!levelDataLogger) return;
  for (auto& toy : toyList) {
    if (!toy) continue;
    // Levels are added one by one below, so each run starts from a reset list instead of adding to
    // the last run's.
    toy->ResetOpenToyLevelList();
    for (const LevelData& level : levelDataLogger->LevelDatas()) {
      for (const auto& name : level.objectList) {
        if (name == toy->Name()) toy->AddOpenToyLevel(level.level);
      }
      if (!level.unlockObjectList) continue;
      for (const auto& name : *level.unlockObjectList) {
        if (name == toy->Name()) toy->SetToyUnlockLevel(level.level);
      }
    }
  }
}

}  // namespace Vessik::Levels
