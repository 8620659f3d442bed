/*
 * Drives a button's press growth, click event and disabled look through its pointer handlers and
 * SetInteractable. SetUp builds an interactable button with Make, and a test that needs another
 * starting state calls Make again, which points image, label and button at the new objects. Growth
 * is checked by stepping the game and reading the local scale, the look by comparing sprite and
 * colours with the values Make assigned.
 */
#include "ui/ButtonWithJumpAnimation.h"

#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "platform/tween/Tweens.h"

namespace Vessik::UI {
namespace {

class ButtonWithJumpAnimationTest : public PopupFixture {
 protected:
  RectTransform& root = MakeRect("Canvas", nullptr, {100, 100});
  Image* image = nullptr;
  Engine::Widgets::Text* label = nullptr;
  ButtonWithJumpAnimation* button = nullptr;
  std::shared_ptr<Engine::Widgets::Sprite> normal = std::make_shared<Engine::Widgets::Sprite>();
  std::shared_ptr<Engine::Widgets::Sprite> greyed = std::make_shared<Engine::Widgets::Sprite>();
  int clicks = 0;

  void SetUp() override { Make(true); }
  void Make(bool interactable, RectTransform* page = nullptr) {
    // Held until Make returns, so the button wakes with its interactable flag, sprites and label
    // already set.
    Engine::World::WakeHold hold(game.game().Objects());
    RectTransform& rect = MakeRect("Play", page ? page : &root, {200, 80});
    image = &rect.Owner().Add<Image>();
    image->sprite = normal;
    image->color = Engine::Color(0.2f, 0.4f, 0.6f, 1);
    label = &MakeRect("Label", &rect, {200, 80}).Owner().Add<Engine::Widgets::Text>();
    label->color = Engine::Color(1, 0.5f, 0, 1);
    button = &rect.Owner().Add<ButtonWithJumpAnimation>();
    button->interactable = interactable;
    button->notInteractableImage = image;
    button->notInteractableSprite = greyed;
    button->notInteractableText = label;
    button->OnClick().AddListener(*button, [this] { ++clicks; });
  }
  float Scale() const { return button->transform().LocalScale().x; }
  void Down() {
    Engine::PointerEvent data;
    button->OnPointerDown(data);
  }
  void Up() {
    Engine::PointerEvent data;
    button->OnPointerUp(data);
  }
};

TEST_F(ButtonWithJumpAnimationTest, PressGrowsOnRealTimeAndReleaseSnapsBack) {
  // With game time stopped, growth seen below can come only from real time.
  Engine::Time::SetScale(0);
  Down();
  game.StepSeconds(0.05);
  // After 0.05 s the scale is a third of the way from 1 to 1.1, about 1.033, which fits an even
  // growth over 0.15 s. The next 0.1 s completes it.
  EXPECT_NEAR(Scale(), 1 + 0.1f / 3, 1e-3f);
  game.StepSeconds(0.1);
  EXPECT_EQ(button->transform().LocalScale(), glm::vec3(1.1f, 1.1f, 1));
  Up();
  EXPECT_EQ(button->transform().LocalScale(), glm::vec3(1));
  Down();
  game.StepSeconds(0.05);
  Up();
  game.StepSeconds(0.2);
  EXPECT_EQ(button->transform().LocalScale(), glm::vec3(1));  // the growth stopped with the release
}

TEST_F(ButtonWithJumpAnimationTest, ClickRaisesOnClickOnlyWhileInteractable) {
  Click(*button);
  button->SetInteractable(false);
  Click(*button);
  // A press while not interactable must not start the growth either, so the scale is still 1 after
  // 0.2 s.
  Down();
  game.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  button->SetInteractable(true);
  Click(*button);
  // Three clicks were made and the middle one, while not interactable, was not counted.
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonWithJumpAnimationTest, DisabledLookDimsImageAndLabelAndSwapsTheSprite) {
  button->SetInteractable(false);
  EXPECT_EQ(image->sprite, greyed);
  // Only the alpha falls, to a quarter; the three colour channels stay as authored.
  EXPECT_EQ(image->color, Engine::Color(0.2f, 0.4f, 0.6f, 0.25f));
  EXPECT_FLOAT_EQ(label->color.a, 0.25f);
  // Overwriting the label with black shows that turning the button back on restores a stored
  // colour and does not merely raise the alpha.
  label->color = Engine::Color(0, 0, 0, 0.25f);
  button->SetInteractable(true);
  EXPECT_EQ(image->sprite, normal);
  EXPECT_FLOAT_EQ(image->color.a, 1.0f);
  EXPECT_EQ(label->color, Engine::Color(1, 0.5f, 0, 1));  // the colour it woke with
}

TEST_F(ButtonWithJumpAnimationTest, AuthoredNotInteractableShowsTheDisabledLookFromTheStart) {
  // Make sets the field directly and never calls SetInteractable, so the disabled look has to come
  // from waking.
  Make(false);
  EXPECT_FALSE(button->Interactable());
  EXPECT_EQ(image->sprite, greyed);
  EXPECT_FLOAT_EQ(label->color.a, 0.25f);
}

TEST_F(ButtonWithJumpAnimationTest, ChangedBeforeItWokeItKeepsItsOwnLook) {
  RectTransform& page = MakeRect("HiddenPage", &root, {400, 400});
  // Under an inactive page the new button stays asleep when Make's hold ends.
  page.Owner().SetActive(false);
  Make(true, &page);
  button->SetInteractable(false);
  EXPECT_EQ(image->sprite, greyed);
  button->SetInteractable(true);
  EXPECT_EQ(image->sprite, normal);
  EXPECT_EQ(label->color, Engine::Color(1, 0.5f, 0, 1));
  // The button is now grey when it wakes. Were it to take its look at that moment as its normal
  // one, turning it on again would bring back the grey sprite and the faded label.
  button->SetInteractable(false);
  page.Owner().SetActive(true);  // wakes, not interactable
  EXPECT_EQ(image->sprite, greyed);
  button->SetInteractable(true);
  EXPECT_EQ(image->sprite, normal);
  EXPECT_EQ(label->color, Engine::Color(1, 0.5f, 0, 1));
}

TEST_F(ButtonWithJumpAnimationTest, ReleaseAfterTurningNotInteractableStillSnapsBack) {
  Down();
  game.StepSeconds(0.1);
  button->SetInteractable(false);
  // The release must reset the scale even though the button no longer takes input, or it would
  // stay enlarged.
  Up();
  EXPECT_EQ(button->transform().LocalScale(), glm::vec3(1));
}

TEST_F(ButtonWithJumpAnimationTest, DestroyedButtonStopsItsAnimation) {
  Down();
  // One frame gets the growth under way, so there is a tween for the destroy to stop. AliveCount
  // covers the whole game, so nothing else may be animating here.
  game.StepFrames(1);
  Engine::Destroy(button->Owner());
  game.StepFrames(1);
  EXPECT_EQ(Engine::Tweens::AliveCount(), 0u);
}

}  // namespace
}  // namespace Vessik::UI
