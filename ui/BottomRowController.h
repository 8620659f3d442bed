#pragma once
// The main menu's bottom navigation bar: its buttons are bound to the page
// strip's OnScrollButtonClicked, and the strip tells it the page it goes
// to. For a page it slides the highlight there (real time), makes the
// page's button large and the others small (Tavolin and Palomir layouts;
// Quorrel's buttons keep their looks), and sends the page's navigation
// event ("navigate_shop", "navigate_home", "navigate_leaderboard").
#include <vector>

#include <glm/vec2.hpp>

#include "foundation/UserData.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/RectTransform.h"
#include "ui/BottomRowButton.h"
#include "ui/BottomRowButton_Tavolin_v2.h"

namespace Vessik::UI {

class BottomRowController : public Engine::Component {
 public:
  void OnDestroyed() override;

  void OnPageScrolled(int index);
  void ActivateButtonImage(int index);
  void TriggerButtons(int index);
  void SubSelectedBgMove(int index);
  void SendEvent(int index);

  Engine::ObjectRef<Core::UserData> userData;                                  // the edition
  std::vector<Engine::ObjectRef<BottomRowButton>> buttons_Palomir;             // in page order
  std::vector<Engine::ObjectRef<BottomRowButton_Tavolin_v2>> buttons_Tavolin_v2;  // in page order
  std::vector<glm::vec2> position;  // the highlight's anchored position per page
  Engine::ObjectRef<Engine::Widgets::RectTransform> SubSelectedBg;  // the highlight
  float duration = 0.1f;  // real seconds
  bool SubSelectedBgMoveEnable = false;

 private:
  Engine::Tweens::Sequence _sequence;
};

}  // namespace Vessik::UI
