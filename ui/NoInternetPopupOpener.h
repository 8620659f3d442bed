#pragma once
// Opens the no-internet popup when a connectivity check fails. It stands
// beside the connectivity check, which knows nothing of popups.
#include "foundation/Singleton.h"
#include "platform/engine/ObjectRef.h"
#include "ui/Popup.h"

namespace Vessik::UI {

class NoInternetPopupOpener : public Core::Singleton<NoInternetPopupOpener> {
 public:
  // Opens the popup, without actions, at sorting order 99.
  void ShowNoInternetPopup();

  Engine::ObjectRef<Popup> noInternetPopup;  // authored key
};

}  // namespace Vessik::UI
