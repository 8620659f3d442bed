#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include "platform/engine/Game.h"
#include "support/Recorder.h"
#include "support/TestGame.h"

namespace Vessik::Engine {
namespace {

using ::testing::ElementsAre;

class SceneManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scenes.SetBuildScenes({
        {"Master", "Scenes/Master", [](Scene& s) { s.CreateObject("MasterRoot"); }},
        {"Menu", "Scenes/Menu", [](Scene& s) { s.CreateObject("MenuRoot"); }},
        {"Board", "Scenes/Board", [](Scene& s) { s.CreateObject("BoardRoot"); }},
    });
  }
  Testing::TestGame harness;
  SceneManager& scenes = harness.game().Scenes();
};

TEST_F(SceneManagerTest, TableGivesNamesPathsAndIndices) {
  EXPECT_EQ(scenes.sceneCountInBuildSettings(), 3);
  EXPECT_EQ(scenes.GetScenePathByBuildIndex(1), "Scenes/Menu");
  EXPECT_EQ(scenes.GetSceneNameByBuildIndex(2), "Board");
  EXPECT_EQ(scenes.GetBuildIndex("Scenes/Board"), 2);
  EXPECT_EQ(scenes.GetBuildIndex("Nowhere"), -1);
  EXPECT_EQ(scenes.GetScenePathByBuildIndex(7), "");
}

TEST_F(SceneManagerTest, SingleLoadReplacesTheLoadedScenesButNotTheKeptOnes) {
  Scene* master = scenes.LoadScene("Master");
  GameObject& kept = master->CreateObject("Kept");
  DontDestroyOnLoad(kept);
  ObjectRef<GameObject> masterRoot(master->FindRoot("MasterRoot"));
  scenes.LoadScene("Menu", LoadSceneMode::Single);
  EXPECT_FALSE(masterRoot);
  EXPECT_TRUE(kept.IsAlive());
  ASSERT_EQ(scenes.sceneCount(), 1);
  EXPECT_EQ(scenes.GetActiveScene()->name(), "Menu");
  harness.StepFrames(1);
  EXPECT_TRUE(kept.IsAlive());
}

TEST_F(SceneManagerTest, AdditiveLoadKeepsTheActiveScene) {
  scenes.LoadScene("Master");
  scenes.LoadScene("Board", LoadSceneMode::Additive);
  EXPECT_EQ(scenes.sceneCount(), 2);
  EXPECT_EQ(scenes.GetActiveScene()->name(), "Master");
  ASSERT_NE(scenes.GetSceneByName("Board"), nullptr);
  EXPECT_TRUE(scenes.SetActiveScene(*scenes.GetSceneByName("Board")));
  EXPECT_EQ(scenes.GetActiveScene()->name(), "Board");
}

TEST_F(SceneManagerTest, HeldAsyncLoadStaysAtNinetyPercentUntilAllowed) {
  auto operation = scenes.LoadSceneAsync("Menu", LoadSceneMode::Additive);
  operation->allowSceneActivation = false;
  harness.StepFrames(10);
  EXPECT_FLOAT_EQ(operation->progress, 0.9f);
  EXPECT_FALSE(operation->isDone);
  EXPECT_EQ(scenes.GetSceneByName("Menu"), nullptr);

  int completions = 0;
  Connection done = operation->completed.Subscribe([&](AsyncOperation& op) {
    ++completions;
    EXPECT_TRUE(op.isDone);
    EXPECT_TRUE(op.scene->isLoaded());
  });
  operation->allowSceneActivation = true;
  harness.StepFrames(1);
  EXPECT_TRUE(operation->isDone);
  EXPECT_FLOAT_EQ(operation->progress, 1.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(SceneManagerTest, SceneLoadedComesAfterTheSceneIsActiveAndAwake) {
  auto journal = std::make_shared<Testing::Journal>();
  scenes.SetBuildScenes({{"Game", "Scenes/Game", [journal](Scene& s) {
                           s.CreateObject("Manager").AddComponent<Testing::Recorder>(journal);
                         }}});
  Connection loaded = scenes.sceneLoaded.Subscribe([&](Scene& scene, LoadSceneMode) {
    journal->push_back("loaded " + scene.name() + (scenes.GetActiveScene() == &scene ? " active" : " inactive"));
  });
  scenes.LoadSceneAsync("Game");
  harness.StepFrames(5);
  EXPECT_THAT(*journal, ElementsAre("Manager.Awake", "Manager.OnEnable", "loaded Game active", "Manager.Start",
                                    "Manager.Update", "Manager.LateUpdate"));
}

TEST_F(SceneManagerTest, UnloadDestroysTheScenesObjectsAtTheEndOfTheFrame) {
  Scene* board = scenes.LoadScene("Board");
  ObjectRef<GameObject> root(board->FindRoot("BoardRoot"));
  ObjectRef<Scene> boardRef(board);
  int unloaded = 0;
  Connection heard = scenes.sceneUnloaded.Subscribe([&](Scene&) { ++unloaded; });
  auto operation = scenes.UnloadSceneAsync("Board");
  EXPECT_FALSE(root);
  EXPECT_EQ(unloaded, 1);
  EXPECT_EQ(scenes.sceneCount(), 0);
  harness.StepFrames(1);
  EXPECT_TRUE(operation->isDone);
  EXPECT_FALSE(boardRef);
}

TEST_F(SceneManagerTest, UnknownScenesAreLoggedNotLoaded) {
  EXPECT_EQ(scenes.LoadScene("Missing"), nullptr);
  EXPECT_EQ(scenes.LoadSceneAsync(9), nullptr);
  EXPECT_EQ(harness.logs().Count(LogLevel::Error, "not in the scene table"), 2);
}

}  // namespace
}  // namespace Vessik::Engine

namespace Vessik::Engine {
namespace {

TEST(AsyncOperationTest, LateListenerOfAFinishedLoadRunsAtOnce) {
  Testing::TestGame harness;
  auto& scenes = harness.game().Scenes();
  scenes.SetBuildScenes({{"Menu", "Scenes/Menu", nullptr}});
  auto operation = scenes.LoadSceneAsync("Menu");
  harness.StepFrames(5);
  GameObject& listener = GameObject::Create("Listener");
  int heard = 0;
  Connection late = operation->OnCompleted(listener, [&](AsyncOperation&) { ++heard; });
  EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace Vessik::Engine
