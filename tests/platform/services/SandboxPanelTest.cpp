#include "platform/services/SandboxPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Game.h"
#include "platform/engine/Screen.h"
#include "platform/input/PointerRouter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/TestGame.h"

namespace Vessik::Engine::Services {
namespace {

// The panel a sandbox service shows over the game: its buttons run their
// actions, and a touch anywhere on the screen lands on the panel, not on
// the game's canvas under it.
TEST(SandboxPanelTest, ItsButtonsRunTheirActionsAndEveryTouchLandsOnIt) {
  Testing::TestGame harness;
  Screen::State().SetSize(1080, 1920);
  Scene& game = harness.game().Scenes().CreateScene("game");
  auto& canvas = game.CreateObject("GameCanvas", std::make_unique<Widgets::RectTransform>());
  canvas.Add<Widgets::Canvas>().SetSortingOrder(100);
  canvas.Add<Widgets::Image>();  // the whole screen, under the panel
  harness.StepFrames(1);

  SandboxPanel panel(harness.game());
  std::vector<std::string> chosen;
  panel.Show("Sandbox store", {"Gold pack", "0.99 USD"},
             {{"Buy", [&] { chosen.push_back("buy"); }}, {"Cancel", [&] {
                chosen.push_back("cancel");
                panel.Hide();
              }}});
  harness.StepFrames(1);
  ASSERT_TRUE(panel.IsShown());

  for (glm::vec2 at : {glm::vec2(5, 5), glm::vec2(540, 960), glm::vec2(1075, 1915)}) {
    PointerEvent touch;
    touch.position = at;
    std::vector<PointerHit> hits;
    PointerRouter::Current().HitsAt(touch, hits);
    ASSERT_FALSE(hits.empty());
    SceneObject* top = hits.front().object.Get();
    while (top && top->transform().Parent()) top = &top->transform().Parent()->Owner();
    EXPECT_EQ(top ? top->Name() : "", SandboxPanel::RootName) << at.x << ", " << at.y;
  }

  ASSERT_TRUE(harness.Tap("SandboxPanelBuy"));
  EXPECT_EQ(chosen, std::vector<std::string>{"buy"});
  EXPECT_TRUE(panel.IsShown());
  ASSERT_TRUE(harness.Tap("SandboxPanelCancel"));
  EXPECT_EQ(chosen, (std::vector<std::string>{"buy", "cancel"}));
  EXPECT_FALSE(panel.IsShown());
  harness.StepFrames(1);
  EXPECT_EQ(harness.game().Scenes().KeptScene().FindRoot(SandboxPanel::RootName), nullptr);
  EXPECT_TRUE(harness.Tap("GameCanvas"));  // the game takes touches again
}

}  // namespace
}  // namespace Vessik::Engine::Services
