#pragma once
// A badge that swings from +swingAngle to -swingAngle about its face and
// back, on game time (it stands still while the game is paused).
#include <glm/vec3.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/RectTransform.h"

namespace Vessik::UI {

class NotificationMarkAnimator : public Engine::Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

  void Animate();

  float swingAngle = 37;  // degrees
  float duration = 1;     // seconds each way

 private:
  void SwingTo(glm::vec3 euler, void (NotificationMarkAnimator::*next)());
  void AnimateMirror();

  glm::vec3 _swingVector{0.0f};
  glm::vec3 _swingMirrorVector{0.0f};
  Engine::ObjectRef<Engine::Widgets::RectTransform> _rect;
};

}  // namespace Vessik::UI
