/*
 * Links one tab to its group: pointer events go up to the group, which decides, and Select and
 * DeSelect come back down and raise the tab's own events.
 */
#include "ui/TabButton.h"

#include "platform/engine/Log.h"
#include "ui/TabGroup.h"

namespace Vessik::UI {

void TabButton::OnWake() {
  if (!backgroundImage) backgroundImage = Owner().Get<Engine::Widgets::Image>();
  if (!tabGroup) {
    Engine::Log::Warning("The tab {} has no tab group: it can not be selected", Owner().Name());
    return;
  }
  // Done at wake because the group makes its first choice at start, from the tabs registered by
  // then.
  tabGroup->Subscribe(*this);
}

void TabButton::OnPointerEnter(Engine::PointerEvent&) {
  if (tabGroup) tabGroup->OnTabEnter(*this);
}

void TabButton::OnPointerExit(Engine::PointerEvent&) {
  if (tabGroup) tabGroup->ResetTabs();
}

void TabButton::OnClick(Engine::PointerEvent&) {
  if (tabGroup) tabGroup->OnTabSelected(*this);
}

void TabButton::Select() {
  Engine::Log::Info("Select tab " + Owner().Name());
  onTabSelected.Invoke();
}

void TabButton::DeSelect() { onTabDeselected.Invoke(); }

}  // namespace Vessik::UI
