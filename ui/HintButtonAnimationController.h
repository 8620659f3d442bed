#pragma once
// The hint button's pulse: two swells to 1.1 times and back (0.3 s each
// way, 0.5 s apart), linear, on game time. The rack's hint task asks for it.
#include "foundation/Singleton.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/RectTransform.h"

namespace Vessik::UI::Animations {

class HintButtonAnimationController : public Core::Singleton<HintButtonAnimationController> {
 public:
  void OnDestroyed() override;

  void HintButtonScaleAnimation();

  Engine::ObjectRef<Engine::Widgets::RectTransform> button;  // authored: the hint button

 private:
  Engine::Tweens::Sequence _sequence;
};

}  // namespace Vessik::UI::Animations
