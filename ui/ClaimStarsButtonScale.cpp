/*
 * Brings the claim button in by a delayed task followed by two tweens. Shown-end starts the task
 * through SetScale, and hide undoes it all through ResetScale. The id in showing is what lets a
 * reset cancel a wait still under way.
 */
#include "ui/ClaimStarsButtonScale.h"

#include "platform/tween/Tweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/WidgetTweens.h"

namespace Vessik::UI {

namespace Tw = Engine::Tweens;

void ClaimStarsButtonScale::OnEnabled() {
  // Enabling the component again keeps the connections it has, so one opening does not start the
  // task twice.
  if (popupController && !shownEnd.IsConnected()) {
    shownEnd = popupController->PopupShownEnd.Subscribe(*this, [this] { SetScale(); });
    hiding = popupController->OnPopupHide.Subscribe(*this, [this] { ResetScale(); });
  }
  ResetScale();
}

void ClaimStarsButtonScale::ResetScale() {
  // Stopping the task covers a popup hidden during the wait; killing the tweens below covers one
  // hidden while the button grows.
  if (showing != 0) StopTask(showing);
  showing = 0;
  if (button) {
    Tw::Kill(*button);
    button->SetLocalScale(glm::vec3(0));
  }
  if (buttonCanvasGroup) {
    Tw::Kill(*buttonCanvasGroup);
    buttonCanvasGroup->alpha = 0;
  }
}

void ClaimStarsButtonScale::SetScale() { showing = StartTask(ShowLater()); }

Engine::Coroutine ClaimStarsButtonScale::ShowLater() {
  co_await Engine::RealSeconds{WaitSeconds};
  if (button) Tw::ScaleTo(*button, 1.0f, GrowSeconds).SetTimeBase(Engine::TimeBase::Real);
  if (buttonCanvasGroup) Tw::FadeTo(*buttonCanvasGroup, 1.0f, GrowSeconds).SetTimeBase(Engine::TimeBase::Real);
}

}  // namespace Vessik::UI
