/*
 * Passes the countdown event's seconds to the label; the first text uses the manager's current
 * remaining time, so it need not wait for a change.
 */
#include "ui/LifeAddRemainingTimeTextController.h"

#include "foundation/Converter.h"
#include "platform/engine/SceneObject.h"

namespace Vessik::UI {

void LifeAddRemainingTimeTextController::OnWake() { _text = Owner().Get<Engine::Widgets::Text>(); }

void LifeAddRemainingTimeTextController::OnStart() {
  lifeManager = Economy::LifeManager::Instance();
  if (!lifeManager) return;
  remainingTimeChanged =
      lifeManager->RemainingTimeChanged.Subscribe(*this, [this](std::int32_t seconds) { Refresh(seconds); });
  Refresh(lifeManager->RemainingTime());
}

void LifeAddRemainingTimeTextController::Refresh(std::int32_t secondsLeft) {
  if (!_text) return;
  // The lives decide, not the seconds: at 5 of 5 the time is ignored.
  bool full = lifeManager->Amount() >= lifeManager->Maximum();
  _text->text = full ? "FULL" : Core::Converter::SecondToFormattedDate(secondsLeft, false);
}

}  // namespace Vessik::UI
