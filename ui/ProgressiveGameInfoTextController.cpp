/*
 * Looks up its label on waking and fills it at the start; later level changes are not followed.
 */
#include "ui/ProgressiveGameInfoTextController.h"

#include <fmt/format.h>

#include "platform/engine/SceneObject.h"

namespace Vessik::UI {

void ProgressiveGameInfoTextController::OnWake() { _text = Owner().Get<Engine::Widgets::Text>(); }

void ProgressiveGameInfoTextController::OnStart() {
  if (!_text || !levelProgress) return;
  int level = levelProgress->CurrentLevel();
  // The separate empty case avoids a leading space.
  _text->text = explanationText.empty() ? fmt::format("{0}", level) : fmt::format("{0} {1}", explanationText, level);
}

}  // namespace Vessik::UI
