/*
 * Checks that the win banner appears when the toy pool finishes and leaves when the gameplay
 * manager asks for it. The test raises the two events itself and reads the canvas, group alpha and
 * scales after stepping time. The banner is handed neither object, so it has to find both event
 * sources by itself.
 */
#include "ui/WellDoneCanvasController.h"

#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "board/ToyPool.h"
#include "level/GameplayManager.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasGroup.h"

namespace Vessik::UI {
namespace {

class WellDoneCanvasControllerTest : public PopupFixture {
 protected:
  // Alpha and both scales start at 0, so the later values of 1 must come from the banner's own
  // animation.
  WellDoneCanvasControllerTest() {
    pool = &SceneObject::Create("ToyPool").Add<Toys::ToyPool>();
    win = &SceneObject::Create("GameplayManager").Add<Levels::GameplayManager>();
    RectTransform& root = MakeRect("WellDoneCanvas", nullptr, {1000, 2000});
    root.Owner().Add<Canvas>();
    group = &root.Owner().Add<Engine::Widgets::CanvasGroup>();
    group->alpha = 0;
    banner = &root.Owner().Add<WellDoneCanvasController>();
    banner->wellDone = &MakeRect("WellDone", &root, {600, 200});
    banner->hand = &MakeRect("Hand", &root, {200, 200});
    banner->wellDone->SetLocalScale(glm::vec3(0));
    banner->hand->SetLocalScale(glm::vec3(0));
    game.StepFrames(1);
  }
  bool Shown() const { return banner->Owner().Get<Canvas>()->IsEnabled(); }

  Toys::ToyPool* pool = nullptr;
  Levels::GameplayManager* win = nullptr;
  Engine::Widgets::CanvasGroup* group = nullptr;
  WellDoneCanvasController* banner = nullptr;
};

TEST_F(WellDoneCanvasControllerTest, TheBannerComesWithTheClearedBoardAndGoesWithTheLevelControllersWinHalf) {
  EXPECT_FALSE(Shown());
  // The whole sequence runs at a time scale of 0, so the banner has to animate on real time.
  Engine::Time::SetScale(0);
  pool->PoolFinished.Invoke();
  EXPECT_TRUE(Shown());
  game.StepSeconds(1.2);
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_FLOAT_EQ(banner->wellDone->LocalScale().x, 1);
  EXPECT_FLOAT_EQ(banner->hand->LocalScale().x, 1);
  win->WellDoneCanvasOff.Invoke();
  // The canvas is off within 0.25 s, while the scales are given 1.35 s in total to return to their
  // starting 0.
  game.StepSeconds(0.25);
  EXPECT_FALSE(Shown());
  game.StepSeconds(1.1);
  EXPECT_FLOAT_EQ(banner->wellDone->LocalScale().x, 0);
  EXPECT_FLOAT_EQ(banner->hand->LocalScale().x, 0);
}

}  // namespace
}  // namespace Vessik::UI
