#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "platform/ui/CanvasGroup.h"

namespace Vessik::Engine::Widgets {
namespace {

class ButtonTest : public WidgetFixture {
 protected:
  Canvas& canvas = MakeCanvas("Canvas");
  Image& image = MakeImage("Button", *canvas.Rectangle());
  Button& button = image.Owner().Add<Button>();
  std::vector<std::string> heard;

  void Click() {
    auto data = PointerAt({500, 1000});
    button.OnPointerDown(data);
    button.OnPointerUp(data);
    button.OnClick(data);
  }
  std::function<void()> Hear(std::string what) {
    return [this, what] { heard.push_back(what); };
  }
};

TEST_F(ButtonTest, SceneBoundListenersRunBeforeCodeAddedOnes) {
  button.onClick.AddListener(button, Hear("code 1"));
  button.onClick.AddSceneListener(button, Hear("scene 1"));
  button.onClick.AddListener(button, Hear("code 2"));
  button.onClick.AddSceneListener(button, Hear("scene 2"));
  Click();
  EXPECT_EQ(heard, (std::vector<std::string>{"scene 1", "scene 2", "code 1", "code 2"}));
}

TEST_F(ButtonTest, RemovingAllListenersKeepsTheSceneBoundOnes) {
  button.onClick.AddSceneListener(button, Hear("scene"));
  button.onClick.AddListener(button, Hear("code"));
  button.onClick.RemoveAllListeners();
  button.onClick.AddListener(button, Hear("new code"));
  Click();
  EXPECT_EQ(heard, (std::vector<std::string>{"scene", "new code"}));
}

TEST_F(ButtonTest, ListenerRemovedDuringAClickDoesNotRun) {
  button.onClick.AddListener(button, [this] {
    heard.push_back("rewire");
    button.onClick.RemoveAllListeners();
    button.onClick.AddListener(button, Hear("next click"));
  });
  button.onClick.AddListener(button, Hear("stale"));
  Click();
  EXPECT_EQ(heard, std::vector<std::string>{"rewire"});
}

TEST_F(ButtonTest, ListenerOfADestroyedOwnerIsSkipped) {
  SceneObject& owner = SceneObject::Create("Owner");
  button.onClick.AddListener(owner, Hear("gone"));
  button.onClick.AddListener(button, Hear("kept"));
  Destroy(owner);
  Click();
  EXPECT_EQ(heard, (std::vector<std::string>{"kept"}));
}

TEST_F(ButtonTest, ClicksOnlyWhileInteractable) {
  button.onClick.AddListener(button, Hear("click"));
  button.interactable = false;
  Click();
  button.interactable = true;
  auto& group = canvas.Owner().Add<CanvasGroup>();
  group.interactable = false;
  Click();
  EXPECT_FALSE(button.IsPressed());
  group.interactable = true;
  Click();
  auto secondary = PointerAt({500, 1000});
  secondary.button = 1;
  button.OnClick(secondary);
  EXPECT_EQ(heard, (std::vector<std::string>{"click"}));
}

TEST_F(ButtonTest, KeepsItsPressedAndHoveredState) {
  auto data = PointerAt({500, 1000});
  button.OnPointerEnter(data);
  button.OnPointerDown(data);
  EXPECT_TRUE(button.IsPressed());
  EXPECT_TRUE(button.IsHovered());
  button.OnPointerUp(data);
  button.OnPointerExit(data);
  EXPECT_FALSE(button.IsPressed());
  EXPECT_FALSE(button.IsHovered());
}

TEST_F(ButtonTest, CopiedButtonStartsWithoutListeners) {
  button.onClick.AddSceneListener(button, Hear("scene"));
  SceneObject& copy = Instantiate(button.Owner(), canvas.Rectangle());
  EXPECT_EQ(copy.Get<Button>()->onClick.SceneListenerCount(), 0u);
}

}  // namespace
}  // namespace Vessik::Engine::Widgets
