#include <gtest/gtest.h>

#include "foundation/InternetChecker.h"
#include "foundation/ParticleAutoDestroy.h"
#include "foundation/SafeArea.h"
#include "ui/PopupFixture.h"

namespace Vessik::Core {
namespace {

using Engine::GameObject;
using Engine::Widgets::RectTransform;

class UtilityComponentsTest : public UI::PopupFixture {};

TEST_F(UtilityComponentsTest, CheckPingsReportsAvailableAtOnceAndEndsWithoutACallback) {
  auto& checker = GameObject::Create("Checker").AddComponent<InternetChecker>();
  std::vector<bool> heard;
  Engine::TaskId withCallback = checker.StartCoroutine(checker.CheckPings([&](bool ok) { heard.push_back(ok); }, true));
  Engine::TaskId without = checker.StartCoroutine(checker.CheckPings(nullptr, false));
  EXPECT_EQ(heard, std::vector<bool>{true});
  EXPECT_FALSE(game.game().Tasks().IsRunning(withCallback));
  EXPECT_FALSE(game.game().Tasks().IsRunning(without));
}

TEST_F(UtilityComponentsTest, NoInternetPopupOpensAtTheTopOrder) {
  auto& checker = GameObject::Create("Checker").AddComponent<InternetChecker>();
  UI::Popup& key = Key("NoInternetPopup");
  UI::PopupController& popup = MakePopup("NoInternet", key);
  checker.noInternetPopup = &key;
  checker.ShowNoInternetPopup();
  EXPECT_TRUE(CanvasOf(popup).enabled());
  EXPECT_EQ(CanvasOf(popup).sortingOrder(), 99);
}

TEST_F(UtilityComponentsTest, SafeAreaSetsTheAnchorsOnceAtStart) {
  Engine::Screen::State().safeArea = {0, 100, 1000, 1800};
  RectTransform& panel = MakeRect("Panel", nullptr, {0, 0});
  panel.gameObject().AddComponent<SafeArea>();
  game.StepFrames(1);
  EXPECT_FLOAT_EQ(panel.anchorMin().y, 0.05f);
  EXPECT_FLOAT_EQ(panel.anchorMax().y, 0.95f);
  EXPECT_FLOAT_EQ(panel.anchorMax().x, 1.0f);
  Engine::Screen::State().safeArea = {0, 0, 1000, 2000};
  game.StepFrames(1);
  EXPECT_FLOAT_EQ(panel.anchorMin().y, 0.05f);
}

TEST_F(UtilityComponentsTest, FinishedParticleEffectTakesItsObjectAlong) {
  GameObject& burst = GameObject::Create("Burst");
  auto& effect = burst.AddComponent<Engine::Widgets::ParticleEffect>();
  effect.duration = 0.5f;
  burst.AddComponent<ParticleAutoDestroy>();
  Engine::ObjectRef<GameObject> ref(burst);
  game.StepSeconds(0.3);
  EXPECT_TRUE(ref);
  game.StepSeconds(0.4);
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace Vessik::Core
