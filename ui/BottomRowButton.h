#pragma once
// One button of the Palomir bottom bar: the icon, its shadow and the
// button's background grow to `largeSize` while its page is shown and
// shrink to `normalSize` otherwise; with `iconUpEnable` the three also rise
// and turn red when active, and drop and turn black when not. Real time.
#include <memory>

#include <glm/vec2.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace Vessik::UI {

class BottomRowButton : public Engine::Component {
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
  std::shared_ptr<const Engine::Widgets::Sprite> iconSpriteBlack;
  std::shared_ptr<const Engine::Widgets::Sprite> iconSpriteRed;
  Engine::ObjectRef<Engine::SceneObject> buttonShadow;
  Engine::ObjectRef<Engine::SceneObject> buttonBG;
  std::shared_ptr<const Engine::Widgets::Sprite> buttonShadowİconSpriteBlack;
  std::shared_ptr<const Engine::Widgets::Sprite> buttonShadowİconSpriteRed;

 private:
  // Finds the parts' rectangles and images; true when all are there.
  bool FindParts();

  Engine::Tweens::Sequence _sequence;
  Engine::ObjectRef<Engine::Widgets::RectTransform> iconRect;
  Engine::ObjectRef<Engine::Widgets::Image> iconImage;
  Engine::ObjectRef<Engine::Widgets::RectTransform> buttonShadowRect;
  Engine::ObjectRef<Engine::Widgets::Image> buttonShadowImage;
  Engine::ObjectRef<Engine::Widgets::RectTransform> buttonBGRect;
};

}  // namespace Vessik::UI
