#pragma once
// The menu's piggy button: fills and opens the piggy-bank popup, then sends
// "click_piggy_bank_button".
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "ui/Popup.h"

namespace Vessik::UI {

class PiggyBankShower : public Engine::Component {
 public:
  void ShowPiggyBank();

  Engine::ObjectRef<Popup> piggyBankPopup;  // key
};

}  // namespace Vessik::UI
