#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include "platform/engine/Game.h"
#include "support/Recorder.h"
#include "support/TestGame.h"

namespace Vessik::Engine {
namespace {

using Testing::Journal;
using Testing::Recorder;
using Testing::TestGame;
using ::testing::ElementsAre;

class LifecycleTest : public ::testing::Test {
 protected:
  TestGame harness;
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
  Game& game = harness.game();

  // Hooks of the frame phases, noted in the journal as they run.
  void NotePhases() {
    phaseConnections.push_back(game.Phase(FramePhase::Input).Subscribe([this] { journal->push_back("input"); }));
    phaseConnections.push_back(game.Phase(FramePhase::Physics).Subscribe([this] { journal->push_back("physics"); }));
    phaseConnections.push_back(game.Phase(FramePhase::Tweens).Subscribe([this] { journal->push_back("tweens"); }));
    phaseConnections.push_back(game.Phase(FramePhase::Animators).Subscribe([this] { journal->push_back("animators"); }));
  }
  std::vector<Connection> phaseConnections;
};

class Waiter : public Component {
 public:
  std::shared_ptr<Journal> journal;
  void Start() override {
    Invoke([this] { journal->push_back("call:game"); }, 0.0f, TimeBase::Game);
    Invoke([this] { journal->push_back("call:real"); }, 0.0f, TimeBase::Real);
    StartCoroutine(WaitFrame());
    StartCoroutine(WaitEnd());
  }
  Coroutine WaitFrame() {
    co_await NextFrame{};
    journal->push_back("coroutine:nextframe");
  }
  Coroutine WaitEnd() {
    co_await NextFrame{};
    co_await WaitForEndOfFrame{};
    journal->push_back("coroutine:endofframe");
  }
};

TEST_F(LifecycleTest, OneFrameRunsItsPhasesInOrder) {
  Scene& scene = game.Scenes().CreateScene("Test");
  GameObject& object = scene.CreateObject("A");
  object.AddComponent<Recorder>(journal);
  object.AddComponent<Waiter>().journal = journal;
  game.Step();  // Start, and the waits are set
  NotePhases();
  journal->clear();
  // 0.04 s of game time owes two fixed steps.
  game.Step(0.04);
  EXPECT_THAT(*journal, ElementsAre("input", "A.FixedUpdate", "physics", "A.FixedUpdate", "physics", "A.Update",
                                    "coroutine:nextframe", "call:game", "call:real", "tweens", "animators",
                                    "A.LateUpdate", "coroutine:endofframe"));
}

TEST_F(LifecycleTest, BuiltSceneWakesObjectByObjectAfterTheBuilder) {
  game.Scenes().SetBuildScenes({{"Built", "scenes/Built", [this](Scene& scene) {
                                   GameObject& first = scene.CreateObject("First");
                                   GameObject& second = scene.CreateObject("Second");
                                   second.AddComponent<Recorder>(journal);
                                   first.AddComponent<Recorder>(journal);
                                   journal->push_back("builder done");
                                 }}});
  game.Scenes().LoadScene(0);
  game.Step();
  EXPECT_THAT(*journal, ElementsAre("builder done", "First.Awake", "First.OnEnable", "Second.Awake", "Second.OnEnable",
                                    "Second.Start", "First.Start", "Second.Update", "First.Update", "Second.LateUpdate",
                                    "First.LateUpdate"));
}

class Spawner : public Component {
 public:
  std::shared_ptr<Journal> journal;
  void Update() override {
    if (spawned) return;
    spawned = true;
    GameObject& made = GameObject::Create("Made");
    made.AddComponent<Recorder>(journal);
    journal->push_back("after AddComponent");
  }
  bool spawned = false;
};

TEST_F(LifecycleTest, ObjectMadeDuringAFrameWakesAtOnceAndStartsNextFrame) {
  Scene& scene = game.Scenes().CreateScene("Test");
  scene.CreateObject("Spawner").AddComponent<Spawner>().journal = journal;
  game.Step();
  EXPECT_THAT(*journal, ElementsAre("Made.Awake", "Made.OnEnable", "after AddComponent"));
  journal->clear();
  game.Step();
  EXPECT_THAT(*journal, ElementsAre("Made.Start", "Made.Update", "Made.LateUpdate"));
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenFirstActivated) {
  Scene& scene = game.Scenes().CreateScene("Test");
  GameObject& parent = scene.CreateObject("Parent");
  parent.SetActive(false);
  GameObject& child = scene.CreateObject("Child", &parent.transform());
  child.AddComponent<Recorder>(journal);
  game.Step();
  EXPECT_TRUE(journal->empty());
  parent.SetActive(true);
  parent.SetActive(false);
  parent.SetActive(true);
  EXPECT_THAT(*journal, ElementsAre("Child.Awake", "Child.OnEnable", "Child.OnDisable", "Child.OnEnable"));
}

TEST_F(LifecycleTest, DestroyIsDeferredButReferencesReadEmptyAtOnce) {
  Scene& scene = game.Scenes().CreateScene("Test");
  GameObject& parent = scene.CreateObject("Parent");
  parent.AddComponent<Recorder>(journal);
  GameObject& child = scene.CreateObject("Child", &parent.transform());
  auto& recorder = child.AddComponent<Recorder>(journal);
  ObjectRef<GameObject> parentRef(parent);
  ObjectRef<Recorder> childRecorder(recorder);
  game.Step();
  journal->clear();

  Destroy(parent);
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRecorder);
  EXPECT_TRUE(journal->empty());
  EXPECT_EQ(scene.Objects().size(), 2u);

  game.Step();
  EXPECT_THAT(*journal, ElementsAre("Parent.OnDisable", "Parent.OnDestroy", "Child.OnDisable", "Child.OnDestroy"));
  EXPECT_TRUE(scene.Objects().empty());
}

TEST_F(LifecycleTest, DelayedDestroyWaitsOnGameTime) {
  Scene& scene = game.Scenes().CreateScene("Test");
  GameObject& object = scene.CreateObject("Doomed");
  ObjectRef<GameObject> ref(object);
  Destroy(object, 0.5f);
  game.StepSeconds(0.4);
  EXPECT_TRUE(ref);
  game.StepSeconds(0.2);
  EXPECT_FALSE(ref);
}

class Thrower : public Component {
 public:
  int updates = 0;
  void Update() override {
    ++updates;
    throw std::runtime_error("boom");
  }
};

TEST_F(LifecycleTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
  Scene& scene = game.Scenes().CreateScene("Test");
  auto& thrower = scene.CreateObject("Thrower").AddComponent<Thrower>();
  scene.CreateObject("After").AddComponent<Recorder>(journal);
  game.StepFrames(2);
  EXPECT_EQ(thrower.updates, 2);
  EXPECT_EQ(harness.logs().Count(LogLevel::Error, "boom"), 2);
  EXPECT_EQ(std::count(journal->begin(), journal->end(), "After.Update"), 2);
}

TEST_F(LifecycleTest, DisablingAComponentStopsItsUpdatesAndCallsOnDisable) {
  Scene& scene = game.Scenes().CreateScene("Test");
  auto& recorder = scene.CreateObject("A").AddComponent<Recorder>(journal);
  game.Step();
  journal->clear();
  recorder.SetEnabled(false);
  game.Step();
  recorder.SetEnabled(true);
  EXPECT_THAT(*journal, ElementsAre("A.OnDisable", "A.OnEnable"));
}

}  // namespace
}  // namespace Vessik::Engine
