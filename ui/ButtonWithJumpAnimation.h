#pragma once
// The game's button. While interactable it grows to `jumpScale` when
// pressed (over `duration`, real time), snaps back to its scale from when it
// woke on release, and raises onClick on a click; otherwise it ignores the
// pointer, except that a release ends a press it had taken while it was
// interactable. A button that is not interactable shows its disabled look:
// `notInteractableSprite` on `notInteractableImage` (when set), and alpha
// 0.25 on that image and on `notInteractableText`.
#include <memory>

#include <glm/vec3.hpp>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/input/PointerEvents.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Vessik::UI {

class ButtonWithJumpAnimation : public Engine::Component,
                                public Engine::PointerDownHandler,
                                public Engine::PointerUpHandler,
                                public Engine::ClickHandler {
 public:
  void OnWake() override;
  void OnDestroyed() override;
  void OnPointerDown(Engine::PointerEvent& eventData) override;
  void OnPointerUp(Engine::PointerEvent& eventData) override;
  void OnClick(Engine::PointerEvent& eventData) override;

  bool Interactable() const { return interactable; }
  void SetInteractable(bool value);
  Engine::Widgets::ClickEvent& OnClick() { return onClick; }

  glm::vec3 jumpScale{1.1f, 1.1f, 1.0f};  // while pressed
  float duration = 0.15f;                 // seconds of real time to reach jumpScale
  bool interactable = true;               // read and written through Interactable
  Engine::ObjectRef<Engine::Widgets::Image> notInteractableImage;
  std::shared_ptr<const Engine::Widgets::Sprite> notInteractableSprite;
  Engine::ObjectRef<Engine::Widgets::Text> notInteractableText;
  Engine::Widgets::ClickEvent onClick;

 private:
  // Takes the image's sprite and the label's colour before the first change
  // of look, whether that comes when the button wakes or earlier (a button
  // on a hidden page set before it ever woke).
  void RememberLook();

  std::shared_ptr<const Engine::Widgets::Sprite> _interactableSprite;  // the image's own sprite before any change
  glm::vec3 _normalScale{1.0f};                                         // the button's scale when it woke
  Engine::Color _notInteractableTextColor;                               // the label's colour before any change
  Engine::ObjectRef<Engine::Widgets::RectTransform> _rect;
  bool pressed = false;  // a press taken while interactable, not yet released
  bool lookRemembered = false;
};

}  // namespace Vessik::UI
