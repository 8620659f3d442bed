// The harness as a flow uses it: one scene started by name, played with taps
// on objects by name, waited on until something holds.
#include "support/TestGame.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/input/BodyPicker.h"
#include "platform/input/PointerEvents.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Vessik::Testing {
namespace {

namespace E = Engine;
using E::SceneObject;
using E::Widgets::RectTransform;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Writes the name of its object into a list for every click it gets. `heard` has to be set before
// the first click, since it is used without a check.
class Clicks : public E::Component, public E::ClickHandler {
 public:
  std::vector<std::string>* heard = nullptr;
  void OnClick(E::PointerEvent&) override { heard->push_back(Name()); }
};

RectTransform& Rect(const std::string& name, E::Transform* parent, glm::vec2 size) {
  // The cast holds because the object is created with this very RectTransform as its transform.
  auto& rect = static_cast<RectTransform&>(SceneObject::Create(name, std::make_unique<RectTransform>(), parent).transform());
  rect.SetSizeDelta(size);
  return rect;
}

class TestGameTest : public ::testing::Test {
 protected:
  TestGameTest() {
    // A fixed screen size gives the layout known numbers; the blocker in a later test uses the
    // same 1000 by 2000 to cover all of it.
    E::Screen::State().SetSize(1000, 2000);
    // Replaces the game's scenes with two small ones. "Menu" has no builder and stays empty;
    // "Board" is built by the lambda, which runs when the scene is started and not here, so it may
    // use the fixture's members.
    harness.game().Scenes().SetTable({
        {"Menu", "", nullptr},
        {"Board", "", [this](E::Scene&) {
           auto& camera = SceneObject::Create("Camera");
           camera.transform().SetPosition({0, 0, -10});
           camera.Add<E::Camera>().isMain = true;
           camera.Add<E::BodyPicker>();
           // One target in the world and one on the canvas, so that Tap is tried on both kinds.
           // Both report into the same list, which shows the order of the taps as well.
           auto& toy = SceneObject::Create("Toy");
           toy.transform().SetPosition({0, -5, 0});
           toy.Add<E::Physics::BoxCollider>().size = {2, 2, 2};
           toy.Add<Clicks>().heard = &heard;

           auto& hud = Rect("Hud", nullptr, {0, 0});
           hud.Owner().Add<E::Widgets::Canvas>();
           auto& play = Rect("PlayButton", &hud, {200, 80});
           play.SetAnchoredPosition({0, 400});
           play.Owner().Add<E::Widgets::Image>();
           auto& button = play.Owner().Add<E::Widgets::Button>();
           button.onClick.AddListener(button, [this] { heard.push_back("PlayButton"); });
         }},
    });
  }

  TestGame harness;
  std::vector<std::string> heard;
};

TEST_F(TestGameTest, StartsOneSceneByNameAndTapsToysAndButtonsThroughThePointer) {
  E::Scene* board = harness.StartScene("Board");
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(harness.game().AssetsLoaded());
  // StartScene loads the named scene alone, without the scenes of a normal start-up, yet the
  // assets are loaded.
  EXPECT_EQ(harness.game().Scenes().LoadedCount(), 1);
  EXPECT_TRUE(harness.Tap("Toy"));
  EXPECT_TRUE(harness.Tap("PlayButton"));
  EXPECT_THAT(heard, ElementsAre("Toy", "PlayButton"));
}

TEST_F(TestGameTest, ATapThatCanNotReachItsObjectFailsWithoutTouching) {
  E::Scene* board = harness.StartScene("Board");
  // Created after the play button under the same parent and as large as the screen, so it is drawn
  // over the button and takes the touch.
  Rect("Blocker", &board->FindRoot("Hud")->transform(), {1000, 2000}).Owner().Add<E::Widgets::Image>();
  auto covered = harness.Tap("PlayButton");
  EXPECT_FALSE(covered);
  // The result of Tap converts to false and carries the reason, naming the object in the way.
  EXPECT_THAT(covered.message(), HasSubstr("Blocker lies on top"));
  EXPECT_THAT(std::string(harness.Tap("Nobody").message()), HasSubstr("no active object is named Nobody"));
  // Neither of the failed taps may reach a click handler, of the button or of the toy.
  EXPECT_TRUE(heard.empty());
}

TEST_F(TestGameTest, StepUntilStopsWhenTheConditionHoldsOrAtItsFrameLimit) {
  harness.StartScene("Menu");
  const long start = harness.game().Frame().frameNumber;
  EXPECT_TRUE(harness.StepUntil([&] { return harness.game().Frame().frameNumber >= start + 5; }));
  // Exactly five frames: the condition is tested on every frame, and stepping ends with the first
  // one that fulfils it.
  EXPECT_EQ(harness.game().Frame().frameNumber, start + 5);
  auto never = harness.StepUntil([] { return false; }, 10);
  EXPECT_FALSE(never);
  EXPECT_THAT(never.message(), HasSubstr("after 10 frames"));
}

TEST_F(TestGameTest, StartingASceneTheTableLacksFailsTheTest) {
  E::Scene* shop = nullptr;
  // The macro catches the failure that StartScene reports, so this test passes because of it. The
  // failure is non-fatal: the call still returns, and the null it gives can be stored in the local
  // variable.
  EXPECT_NONFATAL_FAILURE(shop = harness.StartScene("Shop"), "no scene named Shop");
  EXPECT_EQ(shop, nullptr);
}

}  // namespace
}  // namespace Vessik::Testing
