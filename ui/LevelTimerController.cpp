/*
 * Writes the level time manager's count into a text label, driven by its change event instead of
 * by polling, and decides at the same moment whether the timer is visible.
 */
#include "ui/LevelTimerController.h"

#include "foundation/Converter.h"
#include "platform/engine/SceneObject.h"

namespace Vessik::UI {

void LevelTimerController::OnStart() {
  _text = Owner().Get<Engine::Widgets::Text>();
  _levelTimeManager = Levels::LevelTimeManager::Instance();
  if (!_levelTimeManager) return;
  timeChanged = _levelTimeManager->TimeChanged.Subscribe(
      *this, [this](std::int32_t time) { OnLevelTimeManagerChanged(time); });
  // Shows the current count at once instead of leaving the label as it was until the first change.
  OnLevelTimeManagerChanged(_levelTimeManager->LevelTime());
}

void LevelTimerController::OnDestroyed() { timeChanged.Disconnect(); }

void LevelTimerController::OnLevelTimeManagerChanged(std::int32_t time) {
  // Without level progress the timer is shown. The level is read again at each change, so a move
  // from level 1 to 2 reveals the timer at the next one.
  bool shown = !levelProgress || levelProgress->CurrentLevel() != 1;
  if (_text) {
    _text->SetEnabled(shown);
    _text->text = Core::Converter::SecondToFormattedDate(time, false);
  }
  if (timeText) timeText->SetEnabled(shown);
  if (background) background->SetEnabled(shown);
}

}  // namespace Vessik::UI
