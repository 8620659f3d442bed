#pragma once
// A widget that beats without end: up to `jumpScale` and back to its own
// scale, `duration` each way, on real time (it beats while the game is
// paused). A press holds the beat; the release starts it again from the top.
#include <glm/vec3.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/input/PointerEvents.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/RectTransform.h"

namespace Vessik::UI {

class BeatingAnimation : public Engine::Component, public Engine::PointerDownHandler, public Engine::PointerUpHandler {
 public:
  void OnWake() override;
  void OnStart() override;
  void OnDestroyed() override;
  void OnPointerDown(Engine::PointerEvent& eventData) override;
  void OnPointerUp(Engine::PointerEvent& eventData) override;

  void StartAnimation();

  glm::vec3 jumpScale{1.1f, 1.1f, 1.0f};
  float duration = 0.75f;  // seconds each way

 private:
  Engine::Tweens::Ease _ease = Engine::Tweens::Ease::Linear;
  glm::vec3 _normalScale{1.0f};
  Engine::ObjectRef<Engine::Widgets::RectTransform> _rect;
  Engine::Tweens::Sequence _sequence;
};

}  // namespace Vessik::UI
