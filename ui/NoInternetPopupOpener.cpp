/*
 * Passes the authored key to the popup manager; without a running manager nothing happens.
 */
#include "ui/NoInternetPopupOpener.h"

#include "ui/PopupManager.h"

namespace Vessik::UI {

void NoInternetPopupOpener::ShowNoInternetPopup() {
  if (auto* popups = PopupManager::Instance()) popups->Show(noInternetPopup.Get(), nullptr, nullptr, 99);
}

}  // namespace Vessik::UI
