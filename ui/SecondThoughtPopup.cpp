/*
 * Closes the confirmation through the PopupController found on its own object at wake; without
 * one, Close does nothing.
 */
#include "ui/SecondThoughtPopup.h"

#include "ui/PopupManager.h"
#include "ui/PopupSortingOrder.h"

namespace Vessik::UI {

void SecondThoughtPopup::OnWake() { _popupController = Owner().Get<PopupController>(); }

void SecondThoughtPopup::ConfirmButton() { Close(); }

void SecondThoughtPopup::RejectButton() { Close(); }

// The confirmation is told to hide before the pause popup is requested, with null for both
// actions.
void SecondThoughtPopup::CloseButton() {
  Close();
  if (auto* popups = PopupManager::Instance()) popups->Show(pausePopup.Get(), nullptr, nullptr, PopupSortingOrder::Default);
}

void SecondThoughtPopup::Close() {
  if (_popupController) _popupController->Hide(false);
}

}  // namespace Vessik::UI
