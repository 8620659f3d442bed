/*
 * Finds the popup's controller by key, then the PiggyBankManager on the same object, whose Show
 * does the work. If a lookup fails nothing opens, yet the click is still sent.
 */
#include "ui/PiggyBankShower.h"

#include "foundation/analytics/EventSender.h"
#include "ui/PiggyBankManager.h"
#include "ui/PopupManager.h"

namespace Vessik::UI {

void PiggyBankShower::ShowPiggyBank() {
  auto* popups = PopupManager::Instance();
  auto* controller = popups ? popups->GetPopupController(piggyBankPopup.Get()) : nullptr;
  if (auto* piggy = controller ? controller->Owner().Get<PiggyBankManager>() : nullptr) piggy->Show();
  Analytics::EventSender::Send("click_piggy_bank_button");
}

}  // namespace Vessik::UI
