/*
 * Moves one popup between hidden and visible by switching its canvas and scaling its panel. Show
 * and Hide each give ScalePanel a target scale and a completion, and _panelAnimation holds the one
 * running tween, so the later call wins. The listeners installed by Rewire read _closing and
 * _closingSince at the tap, which is how a closing reaches actions wired long before.
 */
#include "ui/PopupController.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/TransformTweens.h"
#include "ui/PopupSortingOrder.h"

namespace Vessik::UI {

using namespace Engine;

void PopupController::OnWake() {
  _audioSource = Owner().Get<Audio::AudioSource>();
  if (_audioSource) {
    _audioSource->playWhenEnabled = false;
    _audioSource->loop = false;
  }
  _canvas = Owner().Get<Widgets::Canvas>();
  if (!_canvas) {
    Log::Error("Popup {} has no canvas on its object", Name());
    return;
  }
  _canvas->SetEnabled(false);
  SetSortingOrder(PopupSortingOrder::Hidden);
}

void PopupController::Show(Action positive, Action negative, int sortingOrder) {
  if (!_canvas || _canvas->IsEnabled()) return;
  // A finished Hide leaves the panel at normal scale, so it is made small before the canvas comes
  // on.
  if (panel) panel->SetLocalScale(_minimizedPanelScale);
  _canvas->SetEnabled(true);
  _closing = false;
  PopupShownStart.Invoke();
  // Without a panel the completion runs inside this call, so PopupShownEnd then fires before the
  // buttons below are wired.
  ScalePanel(_normalPanelScale, [this] { PopupShownEnd.Invoke(); });
  Rewire(positiveButton, std::move(positive));
  Rewire(negativeButton, std::move(negative));
  PlaySound(showSound);
  SetSortingOrder(sortingOrder);
}

void PopupController::SimpleShow(Action positive, Action negative) {
  // A shrinking tween left running would switch the canvas off again when it completed.
  _panelAnimation.Kill();
  PopupShownEnd.Invoke();
  if (panel) panel->SetLocalScale(_normalPanelScale);
  if (_canvas) _canvas->SetEnabled(true);
  _closing = false;
  Rewire(positiveButton, std::move(positive));
  Rewire(negativeButton, std::move(negative));
  SetSortingOrder(PopupSortingOrder::Default);
}

void PopupController::Hide(bool isSoundPlay) {
  // Only the first Hide of a closing stamps the frame. If one at frame 100 were stamped again at
  // 105, the actions would be live once more during 105.
  if (!_closing) _closingSince = Time::FrameNumber();
  _closing = true;
  OnPopupHide.Invoke();
  ScalePanel(_minimizedPanelScale, [this] {
    if (_canvas) _canvas->SetEnabled(false);
    if (panel) panel->SetLocalScale(_normalPanelScale);
    SetSortingOrder(PopupSortingOrder::Hidden);
  });
  if (isSoundPlay) PlaySound(hideSound);
}

void PopupController::Close() {
  if (!input || !input->text().empty()) Hide(true);
}

void PopupController::SimpleClose() {
  _closing = true;
  // Equals no frame number, so the actions are off even in the current frame.
  _closingSince = -1;
  if (_canvas) _canvas->SetEnabled(false);
}

void PopupController::Rewire(const ObjectRef<ButtonWithJumpAnimation>& button, Action action) {
  if (!button) return;
  button->OnClick().RemoveAllListeners();
  // A tap during the closing must not run the action again (a claim twice);
  // the tap whose own close binding began the closing still runs it.
  button->OnClick().AddListener(*this, [this, action = std::move(action)] {
    // For a closing begun in frame 100 the action still runs in frame 100 and is off from 101
    // until an opening clears _closing.
    bool disarmed = _closing && _closingSince != Time::FrameNumber();
    if (action && !disarmed) action();
  });
}

void PopupController::ScalePanel(glm::vec3 scale, std::function<void()> done) {
  // A new animation replaces a running one, which then never completes.
  _panelAnimation.Kill();
  // Nothing to animate, but the completion must still run, since Hide relies on it to switch the
  // canvas off.
  if (!panel) {
    done();
    return;
  }
  _panelAnimation = Tweens::ScaleTo(*panel, scale, animationDuration)
                        .SetTimeBase(TimeBase::Real)
                        .WithEase(Tweens::Ease::Linear)
                        .OwnedBy(*this)
                        .WhenComplete(std::move(done));
}

void PopupController::SetSortingOrder(int order) {
  if (_canvas) _canvas->SetSortingOrder(order);
}

void PopupController::PlaySound(const ObjectRef<Audio::AudioClip>& sound) {
  if (settings && settings->IsSoundOn() && sound && _audioSource) _audioSource->PlayOnce(*sound);
}

}  // namespace Vessik::UI
