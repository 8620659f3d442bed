/*
 * Mirrors the combo manager on the display. OnStart subscribes to its count and time events, then
 * calls both handlers itself with the current values, so the bar is right before the first event
 * comes. Without a manager nothing is subscribed and the bar stays as authored.
 */
#include "ui/ComboBarController.h"

#include <string>

#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Vessik::UI {

void ComboBarController::OnStart() {
  _comboManager = Economy::ComboManager::Instance();
  if (!_comboManager) return;
  countChanged = _comboManager->ComboChanged.Subscribe(*this, [this](std::int32_t count) { OnComboManagerCountChanged(count); });
  timeChanged = _comboManager->TimeChanged.Subscribe(*this, [this](float fraction) { OnComboManagerTimeChanged(fraction); });
  OnComboManagerCountChanged(_comboManager->ComboCount());
  OnComboManagerTimeChanged(_comboManager->ComboTime());
}

void ComboBarController::OnDestroyed() {
  countChanged.Disconnect();
  timeChanged.Disconnect();
}

void ComboBarController::OnComboManagerCountChanged(std::int32_t count) {
  if (!comboText) return;
  // Counts of 0 and 1 both read "X1"; 4 reads "X4".
  comboText->text = "X" + std::to_string(count > 1 ? count : 1);
  Engine::Transform& label = comboText->transform();
  // A change in the middle of a pop ends the running tween first, so two tweens do not pull at one
  // scale.
  Engine::Tweens::Kill(label);
  Engine::Tweens::ScaleTo(label, PopScale, PopSeconds).WhenComplete([&label] {
    Engine::Tweens::ScaleTo(label, 1.0f, PopSeconds);
  });
}

void ComboBarController::OnComboManagerTimeChanged(float fraction) {
  if (comboImage) comboImage->SetFillAmount(fraction);
}

}  // namespace Vessik::UI
