/*
 * Checks that a controller opens its blocking popup on either of two level events, closes it on
 * request and lets go of both events when destroyed.
 */
#include "ui/DisableTouchPanelController.h"

#include <gtest/gtest.h>

#include "PopupFixture.h"

namespace Vessik::UI {
namespace {

class DisableTouchPanelControllerTest : public PopupFixture {
 protected:
  // Must stay above blocker, whose initialiser uses it; members initialise in declaration order.
  Popup& key = Key("TouchBlocker");
  PopupController& blocker = MakePopup("Blocker", key);
  Engine::Event<> levelStart;
  Engine::Event<> levelRestart;
  DisableTouchPanelController& controller = SceneObject::Create("Gameplay").Add<DisableTouchPanelController>();

  void SetUp() override {
    controller.disableTouchPanel = &key;
    controller.ListenTo(levelStart, levelRestart);
  }
};

TEST_F(DisableTouchPanelControllerTest, LevelStartAndRestartLayTheBlockerOnTop) {
  levelStart.Invoke();
  EXPECT_TRUE(CanvasOf(blocker).IsEnabled());
  EXPECT_EQ(CanvasOf(blocker).SortingOrder(), 100);
  // Without closing the popup here, the check after the restart would pass on the canvas the level
  // start had left open.
  controller.CanvasDisable();
  game.StepSeconds(0.2);
  EXPECT_FALSE(CanvasOf(blocker).IsEnabled());
  levelRestart.Invoke();
  EXPECT_TRUE(CanvasOf(blocker).IsEnabled());
}

TEST_F(DisableTouchPanelControllerTest, SubscriptionsEndWithTheController) {
  Engine::Destroy(controller.Owner());
  game.StepFrames(1);
  EXPECT_EQ(levelStart.ListenerCount(), 0u);
  levelStart.Invoke();
  levelRestart.Invoke();
  EXPECT_FALSE(CanvasOf(blocker).IsEnabled());
}

}  // namespace
}  // namespace Vessik::UI
