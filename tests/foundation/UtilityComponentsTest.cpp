/*
 * Exercises three small components in a running game: a connection check, a panel fitted to the
 * screen's safe area and an effect that removes its own object. Each test places the component,
 * steps the game and looks at what is left.
 */
#include <gtest/gtest.h>

#include "foundation/InternetChecker.h"
#include "foundation/ParticleAutoDestroy.h"
#include "foundation/SafeArea.h"
#include "ui/PopupFixture.h"

namespace Vessik::Core {
namespace {

using Engine::SceneObject;
using Engine::Widgets::RectTransform;

class UtilityComponentsTest : public UI::PopupFixture {};

TEST_F(UtilityComponentsTest, CheckPingsReportsAvailableAtOnceAndEndsWithoutACallback) {
  auto& checker = SceneObject::Create("Checker").Add<InternetChecker>();
  std::vector<bool> heard;
  // No frame is stepped in this test, so the answer and the end of both tasks must come within
  // StartTask itself.
  Engine::TaskId withCallback = checker.StartTask(checker.CheckPings([&](bool ok) { heard.push_back(ok); }, true));
  Engine::TaskId without = checker.StartTask(checker.CheckPings(nullptr, false));
  EXPECT_EQ(heard, std::vector<bool>{true});
  EXPECT_FALSE(game.game().Tasks().IsRunning(withCallback));
  EXPECT_FALSE(game.game().Tasks().IsRunning(without));
}

TEST_F(UtilityComponentsTest, SafeAreaSetsTheAnchorsOnceAtStart) {
  // On a screen of 1000 by 2000 the anchors become 100 / 2000 = 0.05 and (100 + 1800) / 2000 =
  // 0.95.
  Engine::Screen::State().safeArea = {0, 100, 1000, 1800};
  RectTransform& panel = MakeRect("Panel", nullptr, {0, 0});
  panel.Owner().Add<SafeArea>();
  game.StepFrames(1);
  EXPECT_FLOAT_EQ(panel.AnchorMin().y, 0.05f);
  EXPECT_FLOAT_EQ(panel.AnchorMax().y, 0.95f);
  EXPECT_FLOAT_EQ(panel.AnchorMax().x, 1.0f);
  // The full screen would give an anchor of 0; the old 0.05 shows that later changes are ignored.
  Engine::Screen::State().safeArea = {0, 0, 1000, 2000};
  game.StepFrames(1);
  EXPECT_FLOAT_EQ(panel.AnchorMin().y, 0.05f);
}

TEST_F(UtilityComponentsTest, FinishedParticleEffectTakesItsObjectAlong) {
  SceneObject& burst = SceneObject::Create("Burst");
  auto& effect = burst.Add<Engine::Widgets::ParticleEffect>();
  effect.duration = 0.5f;
  burst.Add<ParticleAutoDestroy>();
  Engine::ObjectRef<SceneObject> ref(burst);
  game.StepSeconds(0.3);
  EXPECT_TRUE(ref);
  game.StepSeconds(0.4);
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace Vessik::Core
