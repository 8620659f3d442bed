/*
 * Checks when the engine calls the hooks of components: through a frame, on waking and starting,
 * on switching, on destruction and after an exception. Components and phase listeners append short
 * texts such as "A.OnFrame" to one shared journal, and a test compares the whole journal after
 * stepping the game. Many tests step once and clear the journal first, so that waking and starting
 * don't mix with what they measure.
 */
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include <functional>
#include <utility>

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
  // Must stay the first member, since the game reference below is initialised from it and members
  // are built in the order they are declared.
  TestGame harness;
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
  Game& game = harness.game();

  // Hooks of the frame phases, noted in the journal as they run.
  void NotePhases() {
    FramePhases& phases = game.Phases();
    for (auto [phase, name] : {std::pair{&phases.input, "input"}, std::pair{&phases.physics, "physics"},
                               std::pair{&phases.tweens, "tweens"}, std::pair{&phases.animators, "animators"}}) {
      // The name is captured by value, because the loop variable is gone by the time the phase
      // runs. The connections are kept in the fixture so they last through the steps that follow.
      phaseConnections.push_back(phase->Subscribe(listener, [this, name] { journal->push_back(name); }));
    }
  }
  Object listener;
  std::vector<Connection> phaseConnections;
};

// Sets up two delayed calls and two coroutines when it starts, so that all of them come due in the
// frame after. The journal is assigned after Add, which works because OnStart waits for the next
// step.
class Waiter : public Component {
 public:
  std::shared_ptr<Journal> journal;
  void OnStart() override {
    // A delay of zero doesn't run on the spot: it is heard in the next frame, game time before
    // real time.
    After(0.0f, [this] { journal->push_back("call:game"); }, TimeBase::Game);
    After(0.0f, [this] { journal->push_back("call:real"); }, TimeBase::Real);
    StartTask(WaitFrame());
    StartTask(WaitEnd());
  }
  Coroutine WaitFrame() {
    co_await NextFrame{};
    journal->push_back("coroutine:nextframe");
  }
  Coroutine WaitEnd() {
    // Skips to the next frame first, so that the end of frame it then waits for belongs to the
    // frame being measured.
    co_await NextFrame{};
    co_await EndOfFrame{};
    journal->push_back("coroutine:endofframe");
  }
};

TEST_F(LifecycleTest, OneFrameRunsItsPhasesInOrder) {
  Scene& scene = game.Scenes().CreateScene("Test");
  SceneObject& object = scene.CreateObject("A");
  object.Add<Recorder>(journal);
  object.Add<Waiter>().journal = journal;
  game.Step();  // Start, and the waits are set
  NotePhases();
  journal->clear();
  // 0.04 s of game time owes two physics steps.
  game.Step(0.04);
  // Each physics step is followed by its own physics phase, hence two pairs. The coroutine resumes
  // after OnFrame but before the delayed calls, and the end of frame comes even after OnLateFrame.
  EXPECT_THAT(*journal, ElementsAre("input", "A.OnPhysicsStep", "physics", "A.OnPhysicsStep", "physics", "A.OnFrame",
                                    "coroutine:nextframe", "call:game", "call:real", "tweens", "animators",
                                    "A.OnLateFrame", "coroutine:endofframe"));
}

TEST_F(LifecycleTest, BuiltSceneWakesObjectByObjectAfterTheBuilder) {
  // The recorders are added in the opposite order to their objects, which lets the expected
  // journal tell object order from component order.
  game.Scenes().SetTable({{"Built", "scenes/Built", [this](Scene& scene) {
                                   SceneObject& first = scene.CreateObject("First");
                                   SceneObject& second = scene.CreateObject("Second");
                                   second.Add<Recorder>(journal);
                                   first.Add<Recorder>(journal);
                                   journal->push_back("builder done");
                                 }}});
  game.Scenes().Load(0);
  game.Step();
  // Nothing wakes before the builder is done. Waking then goes by object, First before Second,
  // while starting and the frame hooks go by the order the components were added, Second before
  // First.
  EXPECT_THAT(*journal, ElementsAre("builder done", "First.OnWake", "First.OnEnabled", "Second.OnWake", "Second.OnEnabled",
                                    "Second.OnStart", "First.OnStart", "Second.OnFrame", "First.OnFrame", "Second.OnLateFrame",
                                    "First.OnLateFrame"));
}

class Spawner : public Component {
 public:
  std::shared_ptr<Journal> journal;
  void OnFrame() override {
    // Without this guard each further frame would make another object and spoil the second half of
    // the test.
    if (spawned) return;
    spawned = true;
    SceneObject& made = SceneObject::Create("Made");
    made.Add<Recorder>(journal);
    // Marks the return from Add: waking and enabling stand before it in the journal, so they ran
    // inside the call.
    journal->push_back("after Add");
  }
  bool spawned = false;
};

TEST_F(LifecycleTest, ObjectMadeDuringAFrameWakesAtOnceAndStartsNextFrame) {
  Scene& scene = game.Scenes().CreateScene("Test");
  scene.CreateObject("Spawner").Add<Spawner>().journal = journal;
  game.Step();
  EXPECT_THAT(*journal, ElementsAre("Made.OnWake", "Made.OnEnabled", "after Add"));
  journal->clear();
  game.Step();
  EXPECT_THAT(*journal, ElementsAre("Made.OnStart", "Made.OnFrame", "Made.OnLateFrame"));
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenFirstActivated) {
  Scene& scene = game.Scenes().CreateScene("Test");
  SceneObject& parent = scene.CreateObject("Parent");
  parent.SetActive(false);
  SceneObject& child = scene.CreateObject("Child", &parent.transform());
  child.Add<Recorder>(journal);
  game.Step();
  EXPECT_TRUE(journal->empty());
  // The first activation wakes and enables the child; the second only enables it, since OnWake
  // comes once in a component's life.
  parent.SetActive(true);
  parent.SetActive(false);
  parent.SetActive(true);
  EXPECT_THAT(*journal, ElementsAre("Child.OnWake", "Child.OnEnabled", "Child.OnDisabled", "Child.OnEnabled"));
}

TEST_F(LifecycleTest, DestroyIsDeferredButReferencesReadEmptyAtOnce) {
  Scene& scene = game.Scenes().CreateScene("Test");
  SceneObject& parent = scene.CreateObject("Parent");
  parent.Add<Recorder>(journal);
  SceneObject& child = scene.CreateObject("Child", &parent.transform());
  auto& recorder = child.Add<Recorder>(journal);
  ObjectRef<SceneObject> parentRef(parent);
  ObjectRef<Recorder> childRecorder(recorder);
  game.Step();
  journal->clear();

  // Destroying the parent empties the reference to the child's component as well, yet no hook has
  // run and both objects are still in the scene until the next step.
  Destroy(parent);
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRecorder);
  EXPECT_TRUE(journal->empty());
  EXPECT_EQ(scene.Objects().size(), 2u);

  game.Step();
  EXPECT_THAT(*journal, ElementsAre("Parent.OnDisabled", "Parent.OnDestroyed", "Child.OnDisabled", "Child.OnDestroyed"));
  EXPECT_TRUE(scene.Objects().empty());
}

TEST_F(LifecycleTest, ComponentThatNeverWokeHearsNoHookWhenDestroyedOrActivatedAfterDestroy) {
  Scene& scene = game.Scenes().CreateScene("Test");
  SceneObject& sleeping = scene.CreateObject("Sleeping");
  sleeping.SetActive(false);
  sleeping.Add<Recorder>(journal);
  SceneObject& waking = scene.CreateObject("Waking");
  waking.SetActive(false);
  auto& destroyedFirst = waking.Add<Recorder>(journal);
  Destroy(sleeping);
  // Here only the component is destroyed and its object lives on. Activating that object before
  // the step may not wake a component already marked as destroyed.
  Destroy(destroyedFirst);
  waking.SetActive(true);
  game.StepFrames(2);
  EXPECT_TRUE(journal->empty());
}

class DestroysAnother : public Component {
 public:
  explicit DestroysAnother(SceneObject& other) : other(other) {}
  void OnDestroyed() override { Destroy(*other); }
  ObjectRef<SceneObject> other;
};

TEST_F(LifecycleTest, ObjectDestroyedFromAnotherDestroyHookGoesInTheSameFrame) {
  Scene& scene = game.Scenes().CreateScene("Test");
  // Made before First, so a single pass in creation order would already be past it when First's
  // hook destroys it.
  SceneObject& second = scene.CreateObject("Second");
  second.Add<Recorder>(journal);
  SceneObject& first = scene.CreateObject("First");
  first.Add<DestroysAnother>(second);
  Destroy(first);
  game.Step();
  // Leaves the order open and asks only that both hooks came within the one step.
  EXPECT_THAT(*journal, ::testing::IsSupersetOf({"Second.OnDisabled", "Second.OnDestroyed"}));
  EXPECT_TRUE(scene.Objects().empty());
}

TEST_F(LifecycleTest, DelayedDestroyWaitsOnGameTime) {
  Scene& scene = game.Scenes().CreateScene("Test");
  SceneObject& object = scene.CreateObject("Doomed");
  ObjectRef<SceneObject> ref(object);
  Destroy(object, 0.5f);
  // The waits add up to 0.4 and then 0.6 s, clear of the 0.5 s limit on both sides, so rounding
  // can't decide the result.
  game.StepSeconds(0.4);
  EXPECT_TRUE(ref);
  game.StepSeconds(0.2);
  EXPECT_FALSE(ref);
}

class Thrower : public Component {
 public:
  int updates = 0;
  void OnFrame() override {
    // Counted before the throw, so two updates prove that the component is called again after
    // failing once.
    ++updates;
    throw std::runtime_error("boom");
  }
};

TEST_F(LifecycleTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
  Scene& scene = game.Scenes().CreateScene("Test");
  auto& thrower = scene.CreateObject("Thrower").Add<Thrower>();
  // Comes later in the order than the thrower, so its OnFrame shows that the rest of the pass
  // still runs.
  scene.CreateObject("After").Add<Recorder>(journal);
  game.StepFrames(2);
  EXPECT_EQ(thrower.updates, 2);
  EXPECT_EQ(harness.logs().Count(LogLevel::Error, "boom"), 2);
  EXPECT_EQ(std::count(journal->begin(), journal->end(), "After.OnFrame"), 2);
}

// Notes the hooks its type has; each type takes part in some phases only.
class Noting : public Component {
 public:
  explicit Noting(std::shared_ptr<Journal> journal) : journal(std::move(journal)) {}
  void OnStart() override { Note("OnStart"); }
  void Note(const std::string& what) { journal->push_back(Owner().Name() + "." + what); }
  std::shared_ptr<Journal> journal;
};
class StepOnly : public Noting {
 public:
  using Noting::Noting;
  void OnPhysicsStep() override { Note("OnPhysicsStep"); }
};
class LateOnly : public Noting {
 public:
  using Noting::Noting;
  void OnLateFrame() override { Note("OnLateFrame"); }
};
// Runs `act` in its frames: switches other components in the middle of the pass.
class FrameOnly : public Noting {
 public:
  using Noting::Noting;
  void OnFrame() override {
    Note("OnFrame");
    // Empties act before calling it, so the switch happens in one frame only and the function
    // stays alive until its call returns.
    if (act) std::exchange(act, nullptr)();
  }
  std::function<void()> act;
};
// Adds a hook to those it inherits, so it must take part in both passes.
class LateFrameOfAKind : public FrameOnly {
 public:
  using FrameOnly::FrameOnly;
  void OnLateFrame() override { Note("OnLateFrame"); }
};

TEST_F(LifecycleTest, EachPhaseKeepsTheOrderComponentsWereAddedInWhateverHooksTheyHave) {
  Scene& scene = game.Scenes().CreateScene("Test");
  SceneObject& all1 = scene.CreateObject("All1");
  all1.Add<Recorder>(journal);
  auto& frame1 = scene.CreateObject("Frame1").Add<FrameOnly>(journal);
  scene.CreateObject("Step1").Add<StepOnly>(journal);
  scene.CreateObject("Late1").Add<LateOnly>(journal);
  scene.CreateObject("None").Add<Noting>(journal);
  auto& frame2 = scene.CreateObject("Frame2").Add<FrameOnly>(journal);
  SceneObject& both = scene.CreateObject("Both");
  both.Add<LateFrameOfAKind>(journal);
  all1.Add<StepOnly>(journal);  // last in the order
  game.Step(0.02);
  // All1 stands at both ends of the start order because places belong to components, not objects:
  // its Recorder was added first and its StepOnly last. No physics hook is heard in this first
  // frame, though the second frame of the same length brings one for each.
  EXPECT_THAT(*journal, ElementsAre("All1.OnWake", "All1.OnEnabled", "All1.OnStart", "Frame1.OnStart", "Step1.OnStart",
                                    "Late1.OnStart", "None.OnStart", "Frame2.OnStart", "Both.OnStart", "All1.OnStart",
                                    "All1.OnFrame", "Frame1.OnFrame", "Frame2.OnFrame", "Both.OnFrame", "All1.OnLateFrame",
                                    "Late1.OnLateFrame", "Both.OnLateFrame"));
  journal->clear();
  game.Step(0.02);
  EXPECT_THAT(*journal, ElementsAre("All1.OnPhysicsStep", "Step1.OnPhysicsStep", "All1.OnPhysicsStep", "All1.OnFrame",
                                    "Frame1.OnFrame", "Frame2.OnFrame", "Both.OnFrame", "All1.OnLateFrame",
                                    "Late1.OnLateFrame", "Both.OnLateFrame"));

  // Switched in the middle of a pass: one later in the order is reached or
  // passed over in the same pass; one switched on again runs at its place.
  frame2.SetEnabled(false);
  // Frame2 and Both come after Frame1 in the order. The one switched on is still reached in this
  // pass; the one switched off is skipped at once, and in the late pass too.
  frame1.act = [&] {
    frame2.SetEnabled(true);
    both.SetActive(false);
  };
  journal->clear();
  game.Step(0.02);
  EXPECT_THAT(*journal, ElementsAre("All1.OnPhysicsStep", "Step1.OnPhysicsStep", "All1.OnPhysicsStep", "All1.OnFrame",
                                    "Frame1.OnFrame", "Frame2.OnFrame", "All1.OnLateFrame", "Late1.OnLateFrame"));
  journal->clear();
  // Frame1's act is used up by now, so nothing switches Both off again.
  both.SetActive(true);
  game.Step(0.02);
  EXPECT_THAT(*journal, ElementsAre("All1.OnPhysicsStep", "Step1.OnPhysicsStep", "All1.OnPhysicsStep", "All1.OnFrame",
                                    "Frame1.OnFrame", "Frame2.OnFrame", "Both.OnFrame", "All1.OnLateFrame",
                                    "Late1.OnLateFrame", "Both.OnLateFrame"));
}

TEST_F(LifecycleTest, DisablingAComponentStopsItsUpdatesAndCallsOnDisable) {
  Scene& scene = game.Scenes().CreateScene("Test");
  auto& recorder = scene.CreateObject("A").Add<Recorder>(journal);
  game.Step();
  journal->clear();
  // Both switches take effect at once. The step between them adds nothing to the journal, and
  // enabling again brings no second OnWake.
  recorder.SetEnabled(false);
  game.Step();
  recorder.SetEnabled(true);
  EXPECT_THAT(*journal, ElementsAre("A.OnDisabled", "A.OnEnabled"));
}

}  // namespace
}  // namespace Vessik::Engine
