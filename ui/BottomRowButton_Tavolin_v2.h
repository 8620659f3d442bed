#pragma once
// One button of the Tavolin bottom bar; it works on its icon alone: the
// icon grows to `largeSize` while its page is shown and shrinks to
// `normalSize` otherwise; with `iconUpEnable` it also rises and shows
// opaque when active, and drops and fades to 0.3 when not. Real time.
#include <glm/vec2.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Vessik::UI {

class BottomRowButton_Tavolin_v2 : public Engine::Component {
 public:
  void OnWake() override;
  void OnDestroyed() override;

  void ActivateButton();
  void DeactivateButton();

  glm::vec2 normalSize{150, 150};      // canvas units
  glm::vec2 largeSize{200, 200};       // canvas units
  glm::vec2 iconAnchorTopPos{0, 55};   // anchored position when active
  glm::vec2 iconAnchorBotPos{0, -5};   // anchored position when not
  float duration = 0.1f;               // real seconds of the size change
  Engine::Tweens::Ease ease = Engine::Tweens::Ease::OutQuad;
  bool shouldEnableButtonTexts = false;
  bool iconUpEnable = false;
  Engine::ObjectRef<Engine::SceneObject> icon;
  Engine::ObjectRef<Engine::Widgets::Text> titleText;

 private:
  bool FindIcon();

  Engine::Tweens::Sequence _sequence;
  Engine::ObjectRef<Engine::Widgets::RectTransform> iconRect;
};

}  // namespace Vessik::UI
