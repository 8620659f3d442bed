#include "ui/DisableTouchPanelController.h"

#include <gtest/gtest.h>

#include "PopupFixture.h"

namespace Vessik::UI {
namespace {

class DisableTouchPanelControllerTest : public PopupFixture {
 protected:
  Popup& key = Key("TouchBlocker");
  PopupController& blocker = MakePopup("Blocker", key);
  Engine::Event<> levelStart;
  Engine::Event<> levelRestart;
  DisableTouchPanelController& controller = GameObject::Create("Gameplay").AddComponent<DisableTouchPanelController>();

  void SetUp() override {
    controller.disableTouchPanel = &key;
    controller.ListenTo(levelStart, levelRestart);
  }
};

TEST_F(DisableTouchPanelControllerTest, LevelStartAndRestartLayTheBlockerOnTop) {
  levelStart.Invoke();
  EXPECT_TRUE(CanvasOf(blocker).enabled());
  EXPECT_EQ(CanvasOf(blocker).sortingOrder(), 100);
  controller.CanvasDisable();
  game.StepSeconds(0.2);
  EXPECT_FALSE(CanvasOf(blocker).enabled());
  levelRestart.Invoke();
  EXPECT_TRUE(CanvasOf(blocker).enabled());
}

TEST_F(DisableTouchPanelControllerTest, SubscriptionsEndWithTheController) {
  Engine::Destroy(controller.gameObject());
  game.StepFrames(1);
  EXPECT_EQ(levelStart.ListenerCount(), 0u);
  levelStart.Invoke();
  levelRestart.Invoke();
  EXPECT_FALSE(CanvasOf(blocker).enabled());
}

}  // namespace
}  // namespace Vessik::UI
