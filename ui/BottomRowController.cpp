/*
 * Routes a page index to the parts of the bar. OnPageScrolled and ActivateButtonImage both go
 * through TriggerButtons, which deals with the highlight if that is enabled, then with the buttons
 * of the current edition's layout, and sends the navigation event last. The index is the shared
 * key: it picks the place in `position`, the button in the list and the event.
 */
#include "ui/BottomRowController.h"

#include <stdexcept>
#include <string>

#include "foundation/Enums.h"
#include "foundation/analytics/EventSender.h"
#include "platform/engine/Log.h"
#include "platform/tween/WidgetTweens.h"

namespace Vessik::UI {

namespace Tw = Engine::Tweens;

namespace {
// An empty slot is skipped but still counts, so later buttons keep their page number. An index
// outside the list deactivates every button present.
template <typename Button>
void Highlight(const std::vector<Engine::ObjectRef<Button>>& buttons, int index) {
  for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
    if (!buttons[i]) continue;
    if (i == index) {
      buttons[i]->ActivateButton();
    } else {
      buttons[i]->DeactivateButton();
    }
  }
}
}  // namespace

void BottomRowController::OnDestroyed() { _sequence.Kill(); }

void BottomRowController::OnPageScrolled(int index) { TriggerButtons(index); }

void BottomRowController::ActivateButtonImage(int index) { TriggerButtons(index); }

void BottomRowController::TriggerButtons(int index) {
  if (SubSelectedBgMoveEnable) SubSelectedBgMove(index);
  // Without user data the edition counts as Quorrel, so no button changes but the event is still
  // sent.
  const auto edition = userData ? userData->GameType() : Enums::GameType::Quorrel;
  switch (edition) {
    case Enums::GameType::Tavolin: Highlight(buttons_Tavolin_v2, index); break;
    case Enums::GameType::Palomir: Highlight(buttons_Palomir, index); break;
    case Enums::GameType::Quorrel: break;
    default: throw std::out_of_range("BottomRowController: no edition " + std::to_string(static_cast<int>(edition)));
  }
  SendEvent(index);
}

void BottomRowController::SubSelectedBgMove(int index) {
  // With three places, 0 to 2 pass and -1 or 3 stop here, before `position` is indexed.
  if (!SubSelectedBg || index < 0 || index >= static_cast<int>(position.size())) {
    Engine::Log::Warning("Bottom bar {} has no highlight place for page {}: the highlight stays", Name(), index);
    return;
  }
  _sequence.Kill();
  _sequence = Tw::Sequence::Create();
  _sequence.Append(Tw::AnchoredPositionTo(*SubSelectedBg, position[index], duration));
  _sequence.SetTimeBase(Engine::TimeBase::Real);
}

void BottomRowController::SendEvent(int index) {
  switch (index) {
    case 0: Analytics::EventSender::Send("navigate_shop"); break;
    case 1: Analytics::EventSender::Send("navigate_home"); break;
    case 2: Analytics::EventSender::Send("navigate_leaderboard"); break;
    default: break;
  }
}

}  // namespace Vessik::UI
