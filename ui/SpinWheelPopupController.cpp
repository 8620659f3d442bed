/*
 * Runs one spin as a chain of callbacks: the tap locks the button and starts the wheel, the
 * wheel's end event grants the prize and starts the panel animation, and the end of that animation
 * unlocks the button. The lock therefore lasts longer than the wheel turns.
 */
#include "ui/SpinWheelPopupController.h"

#include "platform/engine/Log.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "ui/PopupManager.h"

namespace Vessik::UI {

void SpinWheelPopupController::OnEnabled() {
  // Once: enabling the popup again must not spin twice a tap.
  if (_bound || !uiSpinButton) return;
  uiSpinButton->OnClick().AddListener(*this, [this] { SpinButton(); });
  _bound = true;
}

void SpinWheelPopupController::SpinButton() {
  if (!pickerWheel || pickerWheel->IsSpinning()) return;
  uiSpinButtonControl(false);
  pickerWheel->onSpinStartEvent = [] { Engine::Log::Info("Spin started"); };
  // Set before Spin so that the handler is in place for this spin's end. It holds a reference that
  // it tests, not a bare pointer, since the wheel may outlive this popup.
  pickerWheel->onSpinEndEvent = [self = Engine::ObjectRef<SpinWheelPopupController>(this)](const WheelData& data) {
    if (self) self->SpinEnded(data);
  };
  pickerWheel->Spin();
  // A wheel that could not spin gives the button back.
  if (!pickerWheel->IsSpinning()) uiSpinButtonControl(true);
}

void SpinWheelPopupController::SpinEnded(const WheelData& data) {
  if (data.rewardType != RewardType::Fail) {
    if (auto* popups = PopupManager::Instance()) popups->PlayConfetti();
  }
  Engine::Log::Info("Spin end: Lebel: {0} , Amount: {1},rewardType: {2}", data.label, data.amount, ToString(data.rewardType));
  // Granted before the panel animates, so the prize does not depend on the animation finishing. A
  // Fail result is passed on as well.
  if (pickerWheelRewardController) pickerWheelRewardController->SetReward(data);
  rewardAnim(data, [self = Engine::ObjectRef<SpinWheelPopupController>(this)] {
    if (self) self->uiSpinButtonControl(true);
  });
}

void SpinWheelPopupController::uiSpinButtonControl(bool Interactable) {
  if (uiSpinButton) uiSpinButton->SetInteractable(Interactable);
  if (uiSpinButtonText) uiSpinButtonText->text = Interactable ? "Spin" : "Spinning";
}

void SpinWheelPopupController::rewardAnim(const WheelData& data, std::function<void()> onAnimEnd) {
  if (rewardIcon) rewardIcon->sprite = DrawingOf(data.ıcon);
  if (label) label->text = data.label;
  if (amount) amount->text = std::to_string(data.amount);
  // With no panel to animate, the callback must run at once, or the button would stay locked.
  if (!reward) {
    if (onAnimEnd) onAnimEnd();
    return;
  }
  // Copied now, so a change to animDelayDuration during the animation counts only for the next
  // prize. At the default of 1, the panel grows for 1 s, stays 1 s and shrinks for 1 s, and the
  // button returns about 3 s after the wheel stops.
  const float stay = animDelayDuration;
  Engine::ObjectRef<Engine::Transform> panel = reward;
  _rewardShow = Engine::Tweens::ScaleTo(*reward, 1.0f, 1)
                    .WithEase(Engine::Tweens::Ease::OutBounce)
                    .SetTimeBase(Engine::TimeBase::Real)
                    .WhenComplete([this, panel, stay, onAnimEnd = std::move(onAnimEnd)] {
                      if (!panel) return;
                      _rewardShow = Engine::Tweens::ScaleTo(*panel, 0.0f, 1)
                                        .WithDelay(stay)
                                        .SetTimeBase(Engine::TimeBase::Real)
                                        .WhenComplete(onAnimEnd);
                    });
}

}  // namespace Vessik::UI
