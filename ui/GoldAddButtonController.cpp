/*
 * A tap only reports an analytics event; nothing else happens here.
 */
#include "ui/GoldAddButtonController.h"

#include "foundation/analytics/EventSender.h"

namespace Vessik::UI {

void GoldAddButtonController::OnClick() { Analytics::EventSender::Send("click_main_menu_gold_button"); }

}  // namespace Vessik::UI
