/*
 * Clicks a button by calling its pointer handlers directly and checks which listeners run, in
 * which order and under which conditions. A button keeps two kinds of listeners: scene-bound ones,
 * which receive their target as an argument and survive both clearing and copying, and code-added
 * ones, which do neither. Tests register listeners that append a word to heard, call Click and
 * compare the list.
 */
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

  // Sends press, release and click with one set of pointer data, as a real tap would. The
  // listeners run from OnClick.
  void Click() {
    auto data = PointerAt({500, 1000});
    button.OnPointerDown(data);
    button.OnPointerUp(data);
    button.OnClick(data);
  }
  // The closure keeps its own copy of the word but points back at the fixture, so it may run only
  // while the test object exists.
  std::function<void()> Hear(std::string what) {
    return [this, what] { heard.push_back(what); };
  }
  std::function<void(Button&)> HearOn(std::string what) {
    return [this, what](Button&) { heard.push_back(what); };
  }
};

TEST_F(ButtonTest, SceneBoundListenersRunBeforeCodeAddedOnes) {
  // The two kinds are added in turns, so the expected order can come from their kind and not from
  // the order of registration. Within a kind, registration order holds.
  button.onClick.AddListener(button, Hear("code 1"));
  button.onClick.AddSceneListener(button, HearOn("scene 1"));
  button.onClick.AddListener(button, Hear("code 2"));
  button.onClick.AddSceneListener(button, HearOn("scene 2"));
  Click();
  EXPECT_EQ(heard, (std::vector<std::string>{"scene 1", "scene 2", "code 1", "code 2"}));
}

TEST_F(ButtonTest, RemovingAllListenersKeepsTheSceneBoundOnes) {
  button.onClick.AddSceneListener(button, HearOn("scene"));
  button.onClick.AddListener(button, Hear("code"));
  button.onClick.RemoveAllListeners();
  button.onClick.AddListener(button, Hear("new code"));
  Click();
  EXPECT_EQ(heard, (std::vector<std::string>{"scene", "new code"}));
}

TEST_F(ButtonTest, ListenerRemovedDuringAClickDoesNotRun) {
  button.onClick.AddListener(button, [this] {
    heard.push_back("rewire");
    // The list changes while it is being run. The listener still waiting must be dropped, and the
    // one added here has to wait for the next click, so only "rewire" is heard.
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
  // No frame runs between Destroy and the click, so the owner has to count as gone straight away.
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
  // A group higher up switches off the buttons below it even when their own flag is set.
  group.interactable = false;
  Click();
  EXPECT_FALSE(button.IsPressed());
  group.interactable = true;
  Click();
  auto secondary = PointerAt({500, 1000});
  // A click with another pointer button is ignored. Of the four clicks in this test only the
  // third, with both flags on, is heard.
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

class Clicks : public Component {
 public:
  int count = 0;
};

TEST_F(ButtonTest, CopiedButtonKeepsItsSceneBoundListenersAimedAtTheCopy) {
  // One counter sits on the object to be copied and one outside it, which separates the targets
  // that must follow the copy from those that must not.
  auto& inside = button.Owner().Add<Clicks>();
  auto& outside = MakeRect("Elsewhere", canvas.Rectangle()).Owner().Add<Clicks>();
  // The listener works on the argument it is given and captures nothing. That lets a copied button
  // hand it a different target.
  button.onClick.AddSceneListener(inside, [](Clicks& clicks) { ++clicks.count; });
  button.onClick.AddSceneListener(outside, [](Clicks& clicks) { ++clicks.count; });
  button.onClick.AddListener(button, Hear("code"));

  SceneObject& copy = Instantiate(button.Owner(), canvas.Rectangle());
  Button& copied = *copy.Get<Button>();
  EXPECT_EQ(copied.onClick.SceneListenerCount(), 2u);
  EXPECT_EQ(copied.onClick.ListenerCount(), 0u);
  auto data = PointerAt({500, 1000});
  copied.OnClick(data);
  // The listener aimed inside now counts on the copy's own component and leaves the original at 0.
  // The outside target has no counterpart in the copy, so it is still the same object and counts
  // 1.
  EXPECT_EQ(copy.Get<Clicks>()->count, 1);
  EXPECT_EQ(inside.count, 0);
  EXPECT_EQ(outside.count, 1);
  EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace Vessik::Engine::Widgets
