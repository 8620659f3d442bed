#pragma once
// The confirmation popup of leaving a level. Confirm and reject only close
// it (without sound): the actions it was shown with do the rest. The close
// button closes it and reopens the pause popup.
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "ui/Popup.h"
#include "ui/PopupController.h"

namespace Vessik::UI {

class SecondThoughtPopup : public Engine::Component {
 public:
  void OnWake() override;

  void ConfirmButton();
  void RejectButton();
  void CloseButton();
  void Close();

  Engine::ObjectRef<Popup> pausePopup;

 private:
  Engine::ObjectRef<PopupController> _popupController;  // its own, taken when it wakes
};

}  // namespace Vessik::UI
