/*
 * Swaps two opposite groups of offer buttons when the popup reports that it is fully shown,
 * according to one answer from the rewarded ad log.
 */
#include "ui/OutOfBoxesPopupLayoutController.h"

namespace Vessik::UI {

namespace {
void ShowIf(const Engine::ObjectRef<Engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

void OutOfBoxesPopupLayoutController::OnStart() {
  if (auto* popup = Owner().Get<PopupController>()) shown = popup->PopupShownEnd.Subscribe(*this, [this] { ChangeLayout(); });
}

void OutOfBoxesPopupLayoutController::OnDestroyed() { shown.Disconnect(); }

void OutOfBoxesPopupLayoutController::ChangeLayout() {
  // Without a log the buttons keep the state they have.
  if (!rewardedAdLog) return;
  // Asked once and reused: the answer depends on the clock, and asking again per button could mix
  // the two groups.
  bool adsFirst = rewardedAdLog->ShouldPrioritizeAds();
  ShowIf(continueWithAdFocusedButton, adsFirst);
  ShowIf(continueWithGoldUnfocusedButton, adsFirst);
  ShowIf(continueWithAdFocusedButtonNotificationIcon, adsFirst);
  ShowIf(continueWithAdUnfocusedButton, !adsFirst);
  ShowIf(continueWithGoldFocusedButton, !adsFirst);
}

}  // namespace Vessik::UI
