/*
 * Runs one polling task that rewrites the label; start, re-enabling and the popup's opening event
 * lead to Restart, which replaces that task.
 */
#include "ui/OutOfBoxesRewardedAdCountDownTimer.h"

namespace Vessik::UI {

void OutOfBoxesRewardedAdCountDownTimer::OnStart() {
  _text = Owner().Get<Engine::Widgets::Text>();
  if (popupController) {
    _popupCanvas = popupController->Owner().Get<Engine::Widgets::Canvas>();
    shown = popupController->PopupShownEnd.Subscribe(*this, [this] { Restart(); });
  }
  Restart();
}

void OutOfBoxesRewardedAdCountDownTimer::OnEnabled() {
  // If enabled before OnStart, the text is unset and nothing happens.
  if (_text) Restart();  // started before: shown again
}

void OutOfBoxesRewardedAdCountDownTimer::OnDestroyed() { shown.Disconnect(); }

void OutOfBoxesRewardedAdCountDownTimer::Restart() {
  if (task) StopTask(*task);
  task.reset();
  if (!Owner().IsActive()) return;  // hidden: it starts again when shown
  task = StartTask(Refresh());
}

Engine::Coroutine OutOfBoxesRewardedAdCountDownTimer::Refresh() {
  // The task ends itself once the canvas is off; only Restart brings it back.
  while (_popupCanvas && _popupCanvas->IsEnabled()) {
    if (_text && adLog) _text->text = adLog->GetRemainingTime();
    co_await Engine::RealSeconds{RefreshSeconds};
  }
}

}  // namespace Vessik::UI
