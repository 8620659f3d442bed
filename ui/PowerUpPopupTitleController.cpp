/*
 * Writes the current level into the label on its own object, at the start and again on each level
 * change heard while enabled.
 */
#include "ui/PowerUpPopupTitleController.h"

#include <fmt/format.h>

#include "platform/engine/SceneObject.h"

namespace Vessik::UI {

void PowerUpPopupTitleController::OnEnabled() {
  _text = Owner().Get<Engine::Widgets::Text>();
  if (levelProgress) levelChanged = levelProgress->CurrentLevelChanged.Subscribe(*this, [this] { SetTitle(); });
}

void PowerUpPopupTitleController::OnDisabled() { levelChanged.Disconnect(); }

void PowerUpPopupTitleController::OnStart() { SetTitle(); }

void PowerUpPopupTitleController::SetTitle() {
  // Without a label or a level source the text stays as it was.
  if (_text && levelProgress) _text->text = fmt::format("Level {0}", levelProgress->CurrentLevel());
}

}  // namespace Vessik::UI
