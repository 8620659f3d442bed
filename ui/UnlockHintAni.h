#pragma once
// The unlock hint's bob: up to y 100 and back, 0.6 s each way, on game
// time. The tween is made once; disabling pauses it and enabling plays it on.
#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

namespace Vessik::UI {

class UnlockHintAni : public Engine::Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Engine::Tweens::Tween tweener;
};

}  // namespace Vessik::UI
