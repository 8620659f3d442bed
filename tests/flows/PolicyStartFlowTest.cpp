// A build that opens on the privacy-policy scene: its loader leads, through
// the shipped scene table, to the master scene and from there to the menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Game.h"
#include "platform/engine/SceneSearch.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Canvas.h"
#include "support/TestGame.h"

namespace Vessik::Testing {
namespace {

class PolicyStartFlowTest : public ::testing::Test {
 protected:
  void Open() {
    loaded.clear();
    loadedHook = harness.game().Scenes().loaded.Subscribe(
        listener, [this](Engine::Scene& scene, bool) { loaded.push_back(scene.Name()); });
    ASSERT_NE(harness.StartScene("loader"), nullptr);
  }
  bool IsLoaded(const std::string& scene) { return harness.game().Scenes().FindByName(scene) != nullptr; }
  bool PolicyShown() {
    auto* panel = Engine::FindNamed("PolicyArea");
    return panel && panel->IsActive();
  }
  bool IsOpen(const std::string& popup) {
    auto* object = Engine::FindNamed(popup);
    return object && object->Get<Engine::Widgets::Canvas>()->IsEnabled();
  }

  TestGame harness;
  std::vector<std::string> loaded;
  Engine::Object listener;  // owns the test's subscriptions
  Engine::Connection loadedHook;
};

TEST_F(PolicyStartFlowTest, AgreeingLeadsToTheMasterSceneAndTheMenuAndTheNextStartGoesStraightThere) {
  Open();
  harness.StepFrames(2);
  ASSERT_TRUE(PolicyShown());
  EXPECT_TRUE(harness.Tap("PolicyAgreeButton"));
  ASSERT_TRUE(harness.StepUntil([&] { return IsLoaded("mainMenuTavolin"); }, 600));
  harness.StepFrames(2);

  EXPECT_EQ(loaded, (std::vector<std::string>{"loader", "master", "popups_Tavolin_v2", "loadingSceneTavolin",
                                              "mainMenuTavolin"}));
  EXPECT_FALSE(IsLoaded("loader"));
  EXPECT_EQ(Engine::PreferenceStore::Current().GetInt("policy_agree", -1), 1);
  // The road goes on: the menu's play opens the booster popup.
  EXPECT_TRUE(harness.Tap("PlayButton"));
  harness.StepSeconds(0.5);
  EXPECT_TRUE(IsOpen("PowerUpChoicePopupPreGame"));

  harness.Restart();
  Open();
  harness.StepFrames(1);
  EXPECT_FALSE(PolicyShown());
  ASSERT_TRUE(harness.StepUntil([&] { return IsLoaded("mainMenuTavolin"); }, 600));
  EXPECT_EQ(harness.logs().Count(Engine::LogLevel::Warning) + harness.logs().Count(Engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace Vessik::Testing
