/*
 * Supplies what the scene variants share: placing a world point on the canvas, and making an icon
 * ready to animate.
 */
#include "ui/UIAnimation.h"

#include "platform/engine/Camera.h"

namespace Vessik::UI::Animations {

using Engine::Widgets::RectTransform;

void UIAnimation::OnStart() {
  audioSource = Owner().Get<Engine::Audio::AudioSource>();
  _canvasRect = RectTransform::Of(*this);
}

glm::vec2 UIAnimation::GetAnchoredPosition(glm::vec3 world) const {
  const Engine::Camera* camera = Engine::Camera::Main();
  if (!camera || !_canvasRect) return {0, 0};
  glm::vec3 viewport = camera->WorldToViewport(world);
  glm::vec2 size = _canvasRect->size();
  return {viewport.x * size.x - size.x / 2, viewport.y * size.y - size.y / 2};
}

RectTransform* UIAnimation::CreateIcon() const {
  if (!animationPrefab) return nullptr;
  Engine::Transform* parent = animationParent ? animationParent.Get() : nullptr;
  Engine::SceneObject& icon = Engine::Instantiate(*animationPrefab, parent);
  auto* rect = RectTransform::Of(icon.transform());
  // The copy already exists in the scene at this point, so it is destroyed rather than left behind
  // when it cannot be placed.
  if (!rect) {
    Engine::Destroy(icon);
    return nullptr;
  }
  // Shrunk before it is switched on, so it does not appear at full size before its flight.
  rect->SetLocalScale(glm::vec3(0));
  icon.SetActive(true);  // the template rests switched off
  return rect;
}

}  // namespace Vessik::UI::Animations
