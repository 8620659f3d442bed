#pragma once
// The menu's gold button: sends "click_main_menu_gold_button".
#include "platform/engine/Component.h"

namespace Vessik::UI {

class GoldAddButtonController : public Engine::Component {
 public:
  void OnClick();
};

}  // namespace Vessik::UI
