#pragma once
// A set of tabs of which one at most is selected. Every tab shows its state
// (normal, hovered, selected, disabled) by a colour or a picture, the
// selected tab's panel is shown and the others' hidden, and next and
// previous step through the tabs that can be selected, wrapping around.
// When it starts it selects the usable tab that comes first among its
// siblings; with none usable, every panel is hidden.
#include <memory>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Sprite.h"
#include "ui/TabButton.h"

namespace Vessik::UI {

enum class TabTransitionTypes { ColorTint = 0, SpriteSwap = 1 };

class TabGroup : public Engine::Component {
 public:
  void OnStart() override;

  void Subscribe(TabButton& button);
  void OnTabEnter(TabButton& button);
  void OnTabExit(TabButton& button);
  void OnTabSelected(TabButton& button);
  void SelectTab(TabButton& button);
  void ResetTabs();
  void SelectFirstAvaibleTab();
  void SelectNextTab();
  void SelectPreviousTab();

  std::vector<Engine::ObjectRef<TabButton>> tabButtons;  // in the order they registered
  TabTransitionTypes transition = TabTransitionTypes::ColorTint;
  Engine::Color normalColor{1, 1, 1, 1};
  Engine::Color highlightedColor{0.8f, 0.8f, 0.8f, 1};
  Engine::Color selectedColor{1, 0.5f, 0, 1};
  Engine::Color disabledColor{0.5f, 0.5f, 0.5f, 1};
  std::shared_ptr<const Engine::Widgets::Sprite> normalSprite;
  std::shared_ptr<const Engine::Widgets::Sprite> highlightedSprite;
  std::shared_ptr<const Engine::Widgets::Sprite> selectedSprite;
  std::shared_ptr<const Engine::Widgets::Sprite> disabledSprite;
  Engine::ObjectRef<TabButton> selectedTab;

 private:
  enum class Look { Normal, Highlighted, Selected, Disabled };

  void Show(TabButton& button, Look look) const;
  std::vector<TabButton*> UsableTabs() const;
  void HideAllPanels();
  // Selects the usable tab `step` places from the selected one, wrapping.
  void StepTab(int step);
};

}  // namespace Vessik::UI
