/*
 * Reports connectivity through a callback and shows the popup if a manager exists.
 */
#include "foundation/InternetChecker.h"

#include "ui/PopupManager.h"
#include "ui/PopupSortingOrder.h"

namespace Vessik::Core {

Engine::Coroutine InternetChecker::CheckPings(std::function<void(bool)> action, bool) {
  if (action) action(true);
  // Makes this a coroutine although it never waits.
  co_return;
}

void InternetChecker::ShowNoInternetPopup() {
  if (auto* popups = UI::PopupManager::Instance()) popups->Show(noInternetPopup.Get(), nullptr, nullptr, 99);
}

}  // namespace Vessik::Core
