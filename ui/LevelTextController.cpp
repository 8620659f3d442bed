/*
 * Writes the level into its own label: once on start, without waiting for an event, and then at
 * each change heard while enabled.
 */
#include "ui/LevelTextController.h"

#include <fmt/format.h>

#include "platform/engine/SceneObject.h"

namespace Vessik::UI {

void LevelTextController::OnWake() { _text = Owner().Get<Engine::Widgets::Text>(); }

void LevelTextController::OnEnabled() {
  if (levelProgress) levelChanged = levelProgress->CurrentLevelChanged.Subscribe(*this, [this] { OnCurrentLevelChanged(); });
}

void LevelTextController::OnDisabled() { levelChanged.Disconnect(); }

void LevelTextController::OnStart() { OnCurrentLevelChanged(); }

void LevelTextController::OnCurrentLevelChanged() {
  // Without a label or a level source the authored text stays.
  if (_text && levelProgress) _text->text = fmt::format("Level {0}", levelProgress->CurrentLevel());
}

}  // namespace Vessik::UI
