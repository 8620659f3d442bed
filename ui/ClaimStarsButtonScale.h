#pragma once
// The claim button of the claim popup comes in late: hidden when the popup
// opens, it waits 2 s of real time once the popup is fully shown, then grows
// and fades in over 2 s. Hiding the popup hides it again.
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/TaskScheduler.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/PopupController.h"

namespace Vessik::UI {

class ClaimStarsButtonScale : public Engine::Component {
 public:
  static constexpr float WaitSeconds = 2;    // real time
  static constexpr float GrowSeconds = 2;    // real time

  void OnEnabled() override;

  void SetScale();
  void ResetScale();

  Engine::ObjectRef<Engine::Widgets::RectTransform> button;
  Engine::ObjectRef<PopupController> popupController;
  Engine::ObjectRef<Engine::Widgets::CanvasGroup> buttonCanvasGroup;

 private:
  Engine::Coroutine ShowLater();

  Engine::TaskId showing = 0;
  Engine::Connection shownEnd;
  Engine::Connection hiding;
};

}  // namespace Vessik::UI
