/*
 * Drives a tab group through its own calls and through pointer events on its tabs, and checks
 * which tab is selected, which panels show, how the tabs look and in what order their events fire.
 * Make builds the group with its tabs and panels and wakes them together; the first frame step
 * then makes the initial selection. Tests therefore step one frame before they look at the group,
 * and clear the recorded events if they care about later ones.
 */
#include "ui/TabGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/SceneSearch.h"
#include "platform/engine/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/TestGame.h"
#include "ui/TabButton.h"

namespace Vessik::UI {
namespace {

using Engine::SceneObject;
using Engine::Widgets::Image;
using Engine::Widgets::RectTransform;

class TabGroupTest : public ::testing::Test {
 protected:
  // A group and tabs with panels, all woken together as a scene builds them;
  // `usable` says which tabs are interactible.
  void Make(const std::vector<bool>& usable, TabTransitionTypes transition = TabTransitionTypes::ColorTint) {
    // The tabs' group, panel and interactible flag are set after Add, so waking has to wait until
    // the whole set is wired.
    Engine::World::WakeHold hold(game.game().Objects());
    RectTransform& root = Rect("Tabs", nullptr);
    group = &root.Owner().Add<TabGroup>();
    group->transition = transition;
    for (std::size_t i = 0; i < usable.size(); ++i) {
      std::string name = "Tab" + std::to_string(i);
      RectTransform& rect = Rect(name, &root);
      rect.Owner().Add<Image>();
      auto& tab = rect.Owner().Add<TabButton>();
      tab.interactible = usable[i];
      tab.tabGroup = group;
      tab.panelToOpen = &Rect(name + "Panel", &root).Owner();
      // The name is captured by value because the loop's string is gone by the time the event
      // fires. The shared events list keeps the order across tabs.
      tab.onTabSelected.AddListener(tab, [this, name] { events.push_back(name + " selected"); });
      tab.onTabDeselected.AddListener(tab, [this, name] { events.push_back(name + " deselected"); });
      tabs.push_back(&tab);
    }
  }
  static RectTransform& Rect(const std::string& name, Engine::Transform* parent) {
    return static_cast<RectTransform&>(
        SceneObject::Create(name, std::make_unique<RectTransform>(), parent).transform());
  }
  // Turns the group's selected pointer into an index into tabs; -1 stands for no selection or a
  // tab that Make did not build.
  int Selected() const {
    for (std::size_t i = 0; i < tabs.size(); ++i) {
      if (group->selectedTab == tabs[i]) return static_cast<int>(i);
    }
    return -1;
  }
  // Reads the panel's own active flag, whatever the state of its parents.
  bool PanelShown(int i) const { return tabs[static_cast<std::size_t>(i)]->panelToOpen->IsActiveSelf(); }
  // The fixture adds the Image but never assigns backgroundImage; the tab is expected to have
  // found it, so call this after Make.
  Engine::Color ColorOf(int i) const { return tabs[static_cast<std::size_t>(i)]->backgroundImage->color; }
  void Enter(int i) {
    Engine::PointerEvent data;
    tabs[static_cast<std::size_t>(i)]->OnPointerEnter(data);
  }
  void Exit(int i) {
    Engine::PointerEvent data;
    tabs[static_cast<std::size_t>(i)]->OnPointerExit(data);
  }

  Testing::TestGame game;
  TabGroup* group = nullptr;
  std::vector<TabButton*> tabs;
  std::vector<std::string> events;
};

// With tab 1 unusable, next goes from 0 over 1 to 2, then wraps to 0, and previous wraps from 0
// back to 2. The opening selection is the first usable tab.
TEST_F(TabGroupTest, NextAndPreviousStepOverTheTabThatCanNotBeSelectedAndWrap) {
  Make({true, false, true});
  game.StepFrames(1);
  ASSERT_EQ(Selected(), 0);
  EXPECT_TRUE(PanelShown(0));
  EXPECT_FALSE(PanelShown(1));
  EXPECT_FALSE(PanelShown(2));
  EXPECT_EQ(ColorOf(1), group->disabledColor);

  group->SelectNextTab();
  EXPECT_EQ(Selected(), 2);
  EXPECT_TRUE(PanelShown(2));
  EXPECT_FALSE(PanelShown(0));
  group->SelectNextTab();
  EXPECT_EQ(Selected(), 0);
  group->SelectPreviousTab();
  EXPECT_EQ(Selected(), 2);
  EXPECT_EQ(ColorOf(2), group->selectedColor);
  EXPECT_EQ(ColorOf(0), group->normalColor);
}

TEST_F(TabGroupTest, WithNoUsableTabNoneIsSelectedAndEveryPanelIsHidden) {
  Make({false, false});
  game.StepFrames(1);
  EXPECT_EQ(Selected(), -1);
  EXPECT_FALSE(PanelShown(0));
  EXPECT_FALSE(PanelShown(1));
  // The search for a next tab has to end even when no tab qualifies, instead of going round for
  // good.
  group->SelectNextTab();
  EXPECT_EQ(Selected(), -1);
}

TEST_F(TabGroupTest, SelectingDeselectsTheOldTabFirstAndReselectingFiresBothEvents) {
  Make({true, true});
  game.StepFrames(1);
  // Drops what the opening selection of tab 0 recorded, so the lists below hold just the calls
  // under test.
  events.clear();
  group->OnTabSelected(*tabs[1]);
  EXPECT_EQ(events, (std::vector<std::string>{"Tab0 deselected", "Tab1 selected"}));
  events.clear();
  group->OnTabSelected(*tabs[1]);
  EXPECT_EQ(events, (std::vector<std::string>{"Tab1 deselected", "Tab1 selected"}));
  EXPECT_TRUE(game.logs().Contains(Engine::LogLevel::Info, "Select tab Tab1"));
}

// Moves the pointer on without an Exit first: entering tab 0 alone must take the highlight off tab
// 1. The selected and the disabled look each win over the highlight.
TEST_F(TabGroupTest, HoverHighlightsOnlyAnUnselectedUsableTabAndLeavingRestoresTheLooks) {
  Make({true, true, false});
  game.StepFrames(1);
  Enter(1);
  EXPECT_EQ(ColorOf(1), group->highlightedColor);
  Enter(0);  // the selected tab keeps its look, and the other loses its highlight
  EXPECT_EQ(ColorOf(0), group->selectedColor);
  EXPECT_EQ(ColorOf(1), group->normalColor);
  Enter(2);
  EXPECT_EQ(ColorOf(2), group->disabledColor);
  Enter(1);
  Exit(1);
  EXPECT_EQ(ColorOf(1), group->normalColor);
  EXPECT_EQ(ColorOf(2), group->disabledColor);
  EXPECT_EQ(ColorOf(0), group->selectedColor);
}

TEST_F(TabGroupTest, SpriteSwapWithoutAHoverPictureLeavesThePictureOnHover) {
  Make({true, true}, TabTransitionTypes::SpriteSwap);
  auto normal = std::make_shared<const Engine::Widgets::Sprite>();
  auto selected = std::make_shared<const Engine::Widgets::Sprite>();
  // Assigned before the first frame step, which puts them on the tabs. The two sprites are empty
  // but separate objects, and the comparisons below go by pointer.
  group->normalSprite = normal;
  group->selectedSprite = selected;
  game.StepFrames(1);
  EXPECT_EQ(tabs[0]->backgroundImage->sprite, selected);
  EXPECT_EQ(tabs[1]->backgroundImage->sprite, normal);
  Enter(1);
  EXPECT_EQ(tabs[1]->backgroundImage->sprite, normal);
}

TEST_F(TabGroupTest, ATabWithoutAGroupSaysSoByNameAndIgnoresThePointer) {
  Make({true});
  Engine::PointerEvent data;
  {
    // The block ends the hold, so the lone tab wakes, and has to log its warning, before the check
    // that follows.
    Engine::World::WakeHold hold(game.game().Objects());
    Rect("LoneTab", nullptr).Owner().Add<TabButton>();
  }
  EXPECT_TRUE(game.logs().Contains(Engine::LogLevel::Warning, "LoneTab"));
  auto* lone = Engine::FindNamed("LoneTab")->Get<TabButton>();
  lone->OnPointerEnter(data);
  lone->OnClick(data);
  lone->OnPointerExit(data);
  game.StepFrames(1);
  // The one entry is Tab0: a tab without a group must not attach itself to one that happens to be
  // in the scene.
  EXPECT_EQ(group->tabButtons.size(), 1u);
}

}  // namespace
}  // namespace Vessik::UI
