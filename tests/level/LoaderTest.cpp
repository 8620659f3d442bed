// The privacy-policy first scene on a small table of its own: the loader
// scene first, the game it leads to at build index 2.
#include "level/Loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Game.h"
#include "platform/engine/Screen.h"
#include "platform/storage/PreferenceStore.h"
#include "scenes/SceneBuilders.h"
#include "support/TestGame.h"

namespace Vessik::Levels {
namespace {

class LoaderTest : public ::testing::Test {
 protected:
  LoaderTest() { Launch(); }

  void Launch() {
    auto& game = harness.game();
    game.LoadAssets();
    game.Scenes().SetTable({{"loader", "scenes/loader", Scenes::BuildLoaderScene},
                            {"one", "scenes/one", nullptr},
                            {"two", "scenes/two", nullptr}});
    loaded.clear();
    loadedHook = game.Scenes().loaded.Subscribe(
        listener, [this](Engine::Scene& scene, bool) { loaded.push_back(scene.Name()); });
    game.Scenes().Load(0);
  }
  void Relaunch() {
    harness.Restart();
    Launch();
  }
  Loader& TheLoader() { return *Loader::Instance(); }
  bool PolicyShown() { return TheLoader().policyArea->IsActiveSelf(); }
  int Loads(const std::string& name) { return static_cast<int>(std::count(loaded.begin(), loaded.end(), name)); }

  Testing::TestGame harness;
  std::vector<std::string> loaded;
  Engine::Object listener;  // owns the test's subscriptions
  Engine::Connection loadedHook;
};

TEST_F(LoaderTest, WithoutAnAnswerThePanelShowsAndNothingLoads) {
  harness.StepSeconds(2);
  EXPECT_TRUE(PolicyShown());
  TheLoader().LoadSceneIfNotInitialize();
  harness.StepSeconds(1);
  EXPECT_EQ(loaded, std::vector<std::string>{"loader"});
  EXPECT_FALSE(Engine::PreferenceStore::Current().HasKey("policy_agree"));
  EXPECT_TRUE(Engine::Screen::State().keepAwake);
  EXPECT_EQ(Engine::Screen::State().frameRate, 60);
}

TEST_F(LoaderTest, AgreeingTwiceStoresTheAnswerAndLoadsTheGameOnceAlone) {
  harness.StepFrames(1);
  TheLoader().SetPolicy(1);
  TheLoader().SetPolicy(1);
  TheLoader().LoadSceneIfNotInitialize();
  EXPECT_FALSE(PolicyShown());
  EXPECT_EQ(Engine::PreferenceStore::Current().GetInt("policy_agree", -1), 1);
  harness.StepSeconds(2);

  EXPECT_EQ(Loads("two"), 1);
  EXPECT_EQ(Loads("one"), 0);
  // A single load: the loader's scene went with it.
  EXPECT_EQ(harness.game().Scenes().FindByName("loader"), nullptr);
  EXPECT_EQ(Loader::Instance(), nullptr);
}

TEST_F(LoaderTest, TheAgreeButtonWorksAndAStoredAnswerLoadsAtOnceOnTheNextStart) {
  harness.StepFrames(1);
  EXPECT_TRUE(harness.Tap("PolicyAgreeButton"));
  harness.StepSeconds(1);
  EXPECT_EQ(Loads("two"), 1);

  Relaunch();
  harness.StepFrames(1);
  EXPECT_FALSE(PolicyShown());
  harness.StepSeconds(1);
  EXPECT_EQ(Loads("two"), 1);
  EXPECT_EQ(harness.logs().Count(Engine::LogLevel::Warning) + harness.logs().Count(Engine::LogLevel::Error), 0);
}

TEST_F(LoaderTest, TheLoadWaitsForTheHeldLoadToReachNinetyPercent) {
  harness.StepFrames(1);
  TheLoader().SetPolicy(1);
  // 0.1 s of game time (the load starts in the sixth frame), then the held
  // load climbs 0.3 a frame: allowed as it reads 0.9, it activates in that
  // frame, the ninth; never allowed, it would wait at 0.9 for good.
  int frames = 0;
  while (Loads("two") == 0 && frames < 60) {
    harness.StepFrames(1);
    ++frames;
  }
  EXPECT_EQ(frames, 9);
}

TEST_F(LoaderTest, ThePolicyLinksAreClickableAndTheLabelCountsDots) {
  harness.StepFrames(1);
  EXPECT_NE(TheLoader().policyText->text.find("<link=\"https://www.vessik.example/privacy\">"), std::string::npos);
  std::vector<std::string> texts;
  for (int step = 0; step < 5; ++step) {
    texts.push_back(TheLoader().loadingText->text);
    harness.StepSeconds(0.42);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"Loading", "Loading.", "Loading..", "Loading...", "Loading"}));
}

}  // namespace
}  // namespace Vessik::Levels
