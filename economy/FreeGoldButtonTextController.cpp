/*
 * Keeps a label and its button in step with the shop's remaining time, and books a reminder when
 * the game goes to the background. Refresh runs at start and on each change event while the
 * component is enabled.
 */
#include "economy/FreeGoldButtonTextController.h"

#include "foundation/Converter.h"
#include "platform/engine/SceneObject.h"
#include "social/NotificationContent.h"
#include "social/NotificationControllerAndroid.h"

namespace Vessik::Economy {

void FreeGoldButtonTextController::OnWake() { _text = Owner().Get<Engine::Widgets::Text>(); }

void FreeGoldButtonTextController::OnEnabled() {
  remainingTimeChanged = shop->RemainingTimeChanged.Subscribe(*this, [this] { Refresh(); });
}

void FreeGoldButtonTextController::OnDisabled() { remainingTimeChanged.Disconnect(); }

void FreeGoldButtonTextController::OnStart() { Refresh(); }

void FreeGoldButtonTextController::Refresh() {
  // One test decides both label and button, so "GET" and an interactable button go together.
  bool ready = shop->RemainingTime() <= 0;
  if (_text) _text->text = ready ? "GET" : Core::Converter::SecondToFormattedDate(shop->RemainingTime(), true);
  if (button) button->interactable = ready;
}

void FreeGoldButtonTextController::OnPauseChanged(bool paused) {
  // The limit is strict: 100 seconds left books nothing, 101 does.
  if (!paused || shop->RemainingTime() <= ReminderThresholdSeconds) return;
  auto message = Notifications::NotificationContent::GetRandomGoldMessage();
  Notifications::NotificationControllerAndroid::CreateNotification(message.Title, message.Text, shop->RemainingTime(),
                                                                   false);
}

}  // namespace Vessik::Economy
