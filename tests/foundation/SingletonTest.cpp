/*
 * Checks who holds the single registered instance of a manager as objects come and go. The first
 * component added takes the place; a later one is refused with a warning and its whole object is
 * destroyed. Destroying the holder frees the place at once, and a restart of the game leaves it
 * empty.
 */
#include <gtest/gtest.h>

#include "foundation/Singleton.h"
#include "platform/engine/DataAsset.h"
#include "support/TestGame.h"

namespace Vessik::Core {
namespace {

class ScoreManager : public Singleton<ScoreManager> {};

class SingletonTest : public ::testing::Test {
 protected:
  Testing::TestGame harness;
  Engine::Scene& scene = harness.game().Scenes().CreateScene("Test");
};

TEST_F(SingletonTest, FirstInstanceWinsAndTheDuplicateObjectGoesAtTheEndOfTheFrame) {
  auto& first = scene.CreateObject("First").Add<ScoreManager>();
  Engine::SceneObject& second = scene.CreateObject("Second");
  Engine::SceneObject& secondChild = scene.CreateObject("Child", &second.transform());
  second.Add<ScoreManager>();
  // Taken after the duplicate was refused, so it points at a child that is already marked for
  // destruction and must read as empty before any frame has run.
  Engine::ObjectRef<Engine::SceneObject> child(secondChild);

  EXPECT_EQ(ScoreManager::Instance(), &first);
  EXPECT_EQ(harness.logs().Count(Engine::LogLevel::Warning,
                                 "Trying to create a second instance of Vessik.Core.(anonymous namespace).ScoreManager"),
            1);
  EXPECT_FALSE(child);  // the duplicate's whole object is doomed
  // The objects themselves leave the scene when the frame ends, so the lookup by name comes after
  // a step.
  harness.StepFrames(1);
  EXPECT_EQ(scene.FindRoot("Second"), nullptr);
  EXPECT_EQ(ScoreManager::Instance(), &first);
}

TEST_F(SingletonTest, DestroyingTheRegisteredManagerClearsItAndTryGetInstanceFailsAtOnce) {
  Engine::SceneObject& object = scene.CreateObject("Manager");
  object.Add<ScoreManager>();
  ScoreManager* found = nullptr;
  EXPECT_TRUE(ScoreManager::TryGetInstance(found));
  Engine::Destroy(object);
  EXPECT_FALSE(ScoreManager::TryGetInstance(found));
  // The earlier call had set the pointer; a failed lookup resets it to null instead of leaving the
  // old manager in it.
  EXPECT_EQ(found, nullptr);
  EXPECT_FALSE(ScoreManager::InstanceExists());
  harness.StepFrames(1);
  auto& replacement = scene.CreateObject("Again").Add<ScoreManager>();
  EXPECT_EQ(ScoreManager::Instance(), &replacement);
}

TEST_F(SingletonTest, DestroyedDuplicateLeavesTheRegisteredManager) {
  auto& first = scene.CreateObject("First").Add<ScoreManager>();
  scene.CreateObject("Second").Add<ScoreManager>();
  // Lets the duplicate's teardown finish: it must not clear a registration that belongs to the
  // first manager.
  harness.StepFrames(2);
  EXPECT_EQ(ScoreManager::Instance(), &first);
}

TEST_F(SingletonTest, RestartLeavesNoManagerBehind) {
  scene.CreateObject("Manager").Add<ScoreManager>();
  // A plain asset beside the manager, so that the count of zero after the restart shows that
  // assets are dropped too.
  harness.game().Assets().Add<Engine::DataAsset>("Scores");
  harness.Restart();
  EXPECT_EQ(harness.game().Assets().Count(), 0u);
  EXPECT_FALSE(ScoreManager::InstanceExists());
  EXPECT_EQ(harness.game().Scenes().LoadedCount(), 0);
  EXPECT_EQ(harness.game().Objects().LiveComponentCount(), 0u);
}

}  // namespace
}  // namespace Vessik::Core
