#pragma once
// The main menu's column of one-time offer buttons: only the first is shown.
// A bought offer's buttons go, its flag is set and the leaderboard record
// saved, so the offer never comes back.
// - DebugButtonsSwitch on: offer and bundle purchases skip the store and
//   count as bought at once. It is inverted once when the column wakes, so
//   normal purchases need it authored on.
// - Instance is the last column that woke.
#include <vector>

#include "foundation/Enums.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Image.h"

namespace Vessik::UI {

class SpecialOfferButtonController;

class LeftButtonsController : public Engine::Component {
 public:
  void OnWake() override;
  void OnDestroyed() override;
  static LeftButtonsController* Instance();

  // Shows the first button, hides the others.
  void RefreshOfferButtons();
  // A bought offer: hides its buttons, sets its flag, refreshes and saves the flags.
  void RemoveButtonWithType(Enums::ProductType type);
  // Inverts the switch; the debug button greys while it is off.
  void DebugButtonsSwitcher();

  std::vector<Engine::ObjectRef<SpecialOfferButtonController>> buttons;  // the buttons add themselves
  Engine::ObjectRef<Engine::Widgets::Image> DebugBtn;  // optional
  bool DebugButtonsSwitch = true;

 private:
  // Hides the buttons of `type`, sets its flag and forgets the last of them.
  void RemoveButtonsOf(Enums::OfferType type);
};

}  // namespace Vessik::UI
