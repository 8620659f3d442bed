/*
 * Keeps the selected tab, the looks of all tabs and their panels in step. Within this class each
 * new selection goes through SelectTab, whether it comes from a click, a step or the start.
 * ResetTabs puts the unselected tabs back to their resting look, and runs before a highlight is
 * drawn so that an earlier one does not linger. Entries in the list can be empty, so the loops
 * test them first.
 */
#include "ui/TabGroup.h"

#include <algorithm>

namespace Vessik::UI {

void TabGroup::OnStart() { SelectFirstAvaibleTab(); }

void TabGroup::Subscribe(TabButton& button) { tabButtons.emplace_back(button); }

void TabGroup::OnTabEnter(TabButton& button) {
  ResetTabs();
  if (button.interactible && selectedTab.Get() != &button) Show(button, Look::Highlighted);
}

void TabGroup::OnTabExit(TabButton&) { ResetTabs(); }

void TabGroup::OnTabSelected(TabButton& button) {
  if (button.interactible) SelectTab(button);
}

void TabGroup::SelectTab(TabButton& button) {
  // The old tab is told while selectedTab still names it. Selecting the selected tab again takes
  // the same path, so its deselected and selected events are both raised once more.
  if (selectedTab) selectedTab->DeSelect();
  selectedTab = button;
  button.Select();
  // Needs selectedTab to be the new tab already: the reset then skips it and repaints the old one.
  ResetTabs();
  Show(button, Look::Selected);
  for (auto& tab : tabButtons) {
    if (tab && tab->panelToOpen) tab->panelToOpen->SetActive(tab.Get() == &button);
  }
}

void TabGroup::ResetTabs() {
  for (auto& tab : tabButtons) {
    if (!tab || tab == selectedTab) continue;
    Show(*tab, tab->interactible ? Look::Normal : Look::Disabled);
  }
}

void TabGroup::SelectFirstAvaibleTab() {
  if (tabButtons.empty()) return;
  ResetTabs();
  std::vector<TabButton*> usable = UsableTabs();
  if (usable.empty()) {
    HideAllPanels();
    return;
  }
  // stable: on equal sibling indices the earlier registered tab wins
  auto first = std::min_element(usable.begin(), usable.end(), [](TabButton* a, TabButton* b) {
    return a->transform().SiblingIndex() < b->transform().SiblingIndex();
  });
  SelectTab(**first);
}

void TabGroup::SelectNextTab() { StepTab(1); }

void TabGroup::SelectPreviousTab() { StepTab(-1); }

void TabGroup::StepTab(int step) {
  if (tabButtons.empty()) return;
  ResetTabs();
  if (!selectedTab) {
    SelectFirstAvaibleTab();
    return;
  }
  std::vector<TabButton*> usable = UsableTabs();
  if (usable.empty()) {
    HideAllPanels();
    return;
  }
  // The selected tab may have lost its interactible flag since it was chosen, and is then not in
  // this list.
  auto at = std::find(usable.begin(), usable.end(), selectedTab.Get());
  // A selected tab made unusable since has no place to step from: it stays selected.
  if (at == usable.end()) return;
  int count = static_cast<int>(usable.size());
  int position = static_cast<int>(at - usable.begin());
  // Adding count keeps the left side of % from going negative. With 3 tabs, a step back from 0
  // gives (0 - 1 + 3) % 3 = 2, and a step forward from 2 gives (2 + 1 + 3) % 3 = 0.
  SelectTab(*usable[static_cast<std::size_t>((position + step + count) % count)]);
}

// Keeps the order of registration, which is thus the order of stepping; sibling indices count only
// for the first choice.
std::vector<TabButton*> TabGroup::UsableTabs() const {
  std::vector<TabButton*> usable;
  for (const auto& tab : tabButtons) {
    if (tab && tab->interactible) usable.push_back(tab.Get());
  }
  return usable;
}

void TabGroup::HideAllPanels() {
  for (auto& tab : tabButtons) {
    if (tab && tab->panelToOpen) tab->panelToOpen->SetActive(false);
  }
}

void TabGroup::Show(TabButton& button, Look look) const {
  if (!button.backgroundImage) return;
  if (transition == TabTransitionTypes::ColorTint) {
    // Indexed by the value of Look, so this array and the sprite one must list their entries in
    // the enum's order.
    const Engine::Color* colors[] = {&normalColor, &highlightedColor, &selectedColor, &disabledColor};
    button.backgroundImage->color = *colors[static_cast<int>(look)];
    return;
  }
  const std::shared_ptr<const Engine::Widgets::Sprite>* sprites[] = {&normalSprite, &highlightedSprite,
                                                                    &selectedSprite, &disabledSprite};
  // A look without a sprite leaves the current picture as it is.
  if (*sprites[static_cast<int>(look)]) button.backgroundImage->sprite = *sprites[static_cast<int>(look)];
}

}  // namespace Vessik::UI
