#pragma once
// The prize wheel's popup: its spin button spins the wheel (the button
// locked and saying "Spinning" meanwhile); the landed prize is granted,
// celebrated with confetti unless it is Fail, and shown on the prize panel,
// which bounces in over 1 s, stays `animDelayDuration` seconds and shrinks
// away over 1 s, all on real time; then the button says "Spin" again.
// Every spin is free.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ButtonWithJumpAnimation.h"
#include "ui/PickerWheel.h"
#include "ui/PickerWheelRewardController.h"

namespace Vessik::UI {

class SpinWheelPopupController : public Engine::Component {
 public:
  void OnEnabled() override;

  void uiSpinButtonControl(bool Interactable);
  void rewardAnim(const WheelData& data, std::function<void()> onAnimEnd);

  Engine::ObjectRef<PickerWheelRewardController> pickerWheelRewardController;
  Engine::ObjectRef<ButtonWithJumpAnimation> uiSpinButton;
  Engine::ObjectRef<Engine::Widgets::Text> uiSpinButtonText;
  Engine::ObjectRef<PickerWheel> pickerWheel;
  Engine::ObjectRef<Engine::Transform> reward;  // the prize panel, at scale 0 while hidden
  Engine::ObjectRef<Engine::Widgets::Image> rewardIcon;
  Engine::ObjectRef<Engine::Widgets::Text> label;
  Engine::ObjectRef<Engine::Widgets::Text> amount;
  float animDelayDuration = 1;  // seconds of real time the prize stays

 private:
  void SpinButton();
  void SpinEnded(const WheelData& data);

  bool _bound = false;
  Engine::Tweens::Tween _rewardShow;
};

}  // namespace Vessik::UI
