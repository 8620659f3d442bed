/*
 * Checks how scenes are loaded, activated and unloaded from a table of names, paths and builder
 * functions. Tests put in their own builders, load a scene, and look at which scene owns which
 * object, the order of hooks and events, and what is left afterwards. Load has built its scene
 * when it returns, whereas LoadAsync advances as frames are stepped. Unloading takes effect on
 * references and counts at once, but the operation finishes with the next frame.
 */
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include "platform/engine/DataAsset.h"
#include "platform/engine/Game.h"
#include "platform/engine/SceneSearch.h"
#include "support/Recorder.h"
#include "support/TestGame.h"

namespace Vessik::Engine {
namespace {

using ::testing::ElementsAre;

class SceneManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A row's position is its scene index. Tests that need other builders replace the whole table.
    scenes.SetTable({
        {"Master", "Scenes/Master", [](Scene& s) { s.CreateObject("MasterRoot"); }},
        {"Menu", "Scenes/Menu", [](Scene& s) { s.CreateObject("MenuRoot"); }},
        {"Board", "Scenes/Board", [](Scene& s) { s.CreateObject("BoardRoot"); }},
    });
  }
  Testing::TestGame harness;
  SceneManager& scenes = harness.game().Scenes();
};

TEST_F(SceneManagerTest, TableGivesNamesPathsAndIndices) {
  EXPECT_EQ(scenes.TableSize(), 3);
  EXPECT_EQ(scenes.PathOf(1), "Scenes/Menu");
  EXPECT_EQ(scenes.NameOf(2), "Board");
  // Here the lookup goes by path. An unknown scene gives -1, and an index outside the table gives
  // an empty path rather than an error.
  EXPECT_EQ(scenes.IndexOf("Scenes/Board"), 2);
  EXPECT_EQ(scenes.IndexOf("Nowhere"), -1);
  EXPECT_EQ(scenes.PathOf(7), "");
}

TEST_F(SceneManagerTest, SingleLoadReplacesTheLoadedScenesButNotTheKeptOnes) {
  Scene* master = scenes.Load("Master");
  SceneObject& kept = master->CreateObject("Kept");
  // Must come before the next single load, which would otherwise destroy the object along with
  // Master.
  KeepAcrossLoads(kept);
  ObjectRef<SceneObject> masterRoot(master->FindRoot("MasterRoot"));
  scenes.Load("Menu", false);
  EXPECT_FALSE(masterRoot);
  EXPECT_TRUE(kept.IsAlive());
  // The kept object outlives Master, but whatever holds it isn't counted as a loaded scene.
  ASSERT_EQ(scenes.LoadedCount(), 1);
  EXPECT_EQ(scenes.ActiveScene()->Name(), "Menu");
  // Destruction is completed in a frame, so only after this step is it certain that the kept
  // object was spared.
  harness.StepFrames(1);
  EXPECT_TRUE(kept.IsAlive());
}

TEST_F(SceneManagerTest, AdditiveLoadKeepsTheActiveScene) {
  scenes.Load("Master");
  scenes.Load("Board", true);
  EXPECT_EQ(scenes.LoadedCount(), 2);
  EXPECT_EQ(scenes.ActiveScene()->Name(), "Master");
  ASSERT_NE(scenes.FindByName("Board"), nullptr);
  EXPECT_TRUE(scenes.SetActiveScene(*scenes.FindByName("Board")));
  EXPECT_EQ(scenes.ActiveScene()->Name(), "Board");
}

TEST_F(SceneManagerTest, HeldAsyncLoadStaysAtNinetyPercentUntilAllowed) {
  auto operation = scenes.LoadAsync("Menu", true);
  // Set before any frame is stepped, so the load can't activate first. It then prepares up to 0.9
  // and stops there, and the scene can't be found by name.
  operation->activationAllowed = false;
  harness.StepFrames(10);
  EXPECT_FLOAT_EQ(operation->progress, 0.9f);
  EXPECT_FALSE(operation->done);
  EXPECT_EQ(scenes.FindByName("Menu"), nullptr);

  int completions = 0;
  Object listener;
  // The handler checks that the operation is already marked done and its scene loaded when
  // listeners are told.
  Connection done = operation->completed.Subscribe(listener, [&](SceneLoad& op) {
    ++completions;
    EXPECT_TRUE(op.done);
    EXPECT_TRUE(op.scene->IsLoaded());
  });
  operation->activationAllowed = true;
  harness.StepFrames(1);
  EXPECT_TRUE(operation->done);
  EXPECT_FLOAT_EQ(operation->progress, 1.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(SceneManagerTest, SceneLoadedComesAfterTheSceneIsActiveAndAwake) {
  auto journal = std::make_shared<Testing::Journal>();
  scenes.SetTable({{"Game", "Scenes/Game", [journal](Scene& s) {
                           s.CreateObject("Manager").Add<Testing::Recorder>(journal);
                         }}});
  Object listener;
  Connection loaded = scenes.loaded.Subscribe(listener, [&](Scene& scene, bool) {
    journal->push_back("loaded " + scene.Name() + (scenes.ActiveScene() == &scene ? " active" : " inactive"));
  });
  scenes.LoadAsync("Game");
  harness.StepFrames(5);
  // A listener of loaded finds the scene active and its components awake, but not yet started.
  EXPECT_THAT(*journal, ElementsAre("Manager.OnWake", "Manager.OnEnabled", "loaded Game active", "Manager.OnStart",
                                    "Manager.OnFrame", "Manager.OnLateFrame"));
}

TEST_F(SceneManagerTest, UnloadDestroysTheScenesObjectsAtTheEndOfTheFrame) {
  Scene* board = scenes.Load("Board");
  ObjectRef<SceneObject> root(board->FindRoot("BoardRoot"));
  ObjectRef<Scene> boardRef(board);
  int unloaded = 0;
  Object listener;
  Connection heard = scenes.unloaded.Subscribe(listener, [&](Scene&) { ++unloaded; });
  auto operation = scenes.UnloadAsync("Board");
  // All of this holds before a frame is stepped: the root reads empty, the event was heard and the
  // scene no longer counts. The step then completes the operation and empties the reference to the
  // scene itself.
  EXPECT_FALSE(root);
  EXPECT_EQ(unloaded, 1);
  EXPECT_EQ(scenes.LoadedCount(), 0);
  harness.StepFrames(1);
  EXPECT_TRUE(operation->done);
  EXPECT_FALSE(boardRef);
}

// Makes an object from its OnWake, as a manager making its helpers does.
class Maker : public Component {
 public:
  void OnWake() override { SceneObject::Create("MadeOnWake"); }
};

TEST_F(SceneManagerTest, WhatAnAdditiveBuilderMakesBelongsToItsSceneNotTheActiveOne) {
  // The Board builder ignores its scene argument and uses the calls that name no scene. Game stays
  // active throughout, so only the scene being built can explain where the objects end up.
  scenes.SetTable({
      {"Game", "", nullptr},
      {"Board", "", [](Scene&) {
         SceneObject::Create("Maker").Add<Maker>();
         Instantiate(SceneObject::CreateTemplate("Star"));
       }},
  });
  Scene* game = scenes.Load("Game");
  Scene* board = scenes.Load("Board", true);
  ASSERT_EQ(scenes.ActiveScene(), game);
  // MadeOnWake comes from a hook that runs when the built scene wakes, so the new scene must still
  // receive unnamed roots at that point.
  for (const char* name : {"Maker", "MadeOnWake", "Star(Clone)"}) {
    ASSERT_NE(FindNamed(name), nullptr) << name;
    EXPECT_EQ(FindNamed(name)->OwningScene(), board) << name;
  }
  // Once built, new roots go to the active scene again.
  EXPECT_EQ(SceneObject::Create("Later").OwningScene(), game);
}

TEST_F(SceneManagerTest, MoveToSceneTakesARootWithItsChildrenAndNothingElse) {
  Scene* master = scenes.Load("Master");
  Scene* board = scenes.Load("Board", true);
  SceneObject& root = master->CreateObject("Root");
  SceneObject& child = SceneObject::Create("Child", &root.transform());
  // Only roots can be moved. A child is refused with a warning and stays in its scene.
  MoveToScene(child, *board);
  EXPECT_TRUE(harness.logs().Contains(LogLevel::Warning, "Child has a parent"));
  EXPECT_EQ(child.OwningScene(), master);

  MoveToScene(root, *board);
  EXPECT_EQ(root.OwningScene(), board);
  EXPECT_EQ(child.OwningScene(), board);
  ObjectRef<SceneObject> moved(child);
  // Unloading the target shows that the move was real: the child goes with Board, while Master's
  // own root stays.
  scenes.UnloadAsync(*board);
  harness.StepFrames(1);
  EXPECT_FALSE(moved);
  EXPECT_NE(master->FindRoot("MasterRoot"), nullptr);
}

// What a shop scene stocks: each row names a model of the template library.
struct ShelfRow {
  TemplateRef model;
  // The field names here and in ShopStock are the keys under which the test's asset data is read.
  void ReadFields(AssetFields& fields) { fields("model", model); }
};
class ShopStock : public DataAsset {
 public:
  std::vector<ShelfRow> rows;
  void ReadFields(AssetFields& fields) override { fields("rows", rows); }
};

TEST_F(SceneManagerTest, AdditiveSceneLoadedAndUnloadedThreeTimesLeavesNothingBehind) {
  auto journal = std::make_shared<Testing::Journal>();
  // Shared with the builder, which refills it in each round, so the test can see the template
  // vanish after each unload.
  auto card = std::make_shared<ObjectRef<SceneObject>>();
  harness.game().Templates().Define("Teddy", [](SceneObject& teddy) { teddy.SetTag("Toy"); });
  // Two rows name the same model, so each round must make two separate copies of Teddy.
  auto& stock = harness.game().Assets().Add<ShopStock>("ShopStock", {{"rows", {{{"model", "Teddy"}}, {{"model", "Teddy"}}}}});
  scenes.SetTable({
      {"Game", "", [](Scene& s) { s.CreateObject("GameRoot"); }},
      {"Shop", "", [journal, card, &stock](Scene&) {
         SceneObject& shelf = SceneObject::Create("Shelf");
         shelf.SetTag("Shelf");
         SceneObject& made = SceneObject::CreateTemplate("Card");
         // The label makes the journal lines read "card.", whatever the copies are called.
         made.Add<Testing::Recorder>(journal, "card");
         SceneObject::Create("Price", &made.transform());
         *card = made;
         // Two cards here and two Teddys from the stock rows give the shelf the four children
         // checked below; the third card stays a root.
         for (int i = 0; i < 2; ++i) Instantiate(made, &shelf.transform());
         Instantiate(made);  // a root copy
         for (const ShelfRow& row : stock.rows) Instantiate(*row.model.Get(), &shelf.transform());
       }},
  });
  scenes.Load("Game");
  World& world = harness.game().Objects();
  SceneObject* teddy = harness.game().Templates().Find("Teddy");
  // Baselines taken with only Game loaded. Every round must come back to them, so even one
  // leftover component or template fails the test.
  const std::size_t components = world.LiveComponentCount();
  const std::size_t templates = world.TemplateCount();

  for (int round = 0; round < 3; ++round) {
    Scene* shop = scenes.Load("Shop", true);
    ASSERT_NE(FindTagged("Shelf"), nullptr);
    EXPECT_EQ(FindTagged("Shelf")->OwningScene(), shop);
    EXPECT_EQ(FindTagged("Shelf")->transform().ChildCount(), 4);
    EXPECT_EQ(FindNamed("Card(Clone)")->OwningScene(), shop);
    EXPECT_EQ(FindAllTagged("Toy").size(), 2u);
    // Three copies carry a recorder. The template carries one too, but a search by type passes
    // over it.
    EXPECT_EQ(FindAllOfType<Testing::Recorder>().size(), 3u);
    EXPECT_EQ(world.TemplateCount(), templates + 2);  // the card and its price tag
    harness.StepFrames(1);

    scenes.UnloadAsync(*shop);
    harness.StepFrames(1);
    EXPECT_FALSE(*card);
    EXPECT_EQ(FindTagged("Shelf"), nullptr);
    EXPECT_EQ(world.LiveComponentCount(), components);
    EXPECT_EQ(world.TemplateCount(), templates);
    EXPECT_EQ(scenes.LoadedCount(), 1);
    EXPECT_EQ(harness.game().Templates().Find("Teddy"), teddy);  // the library's stays
  }
  // Only the copies woke; each went the whole way.
  EXPECT_EQ(std::count(journal->begin(), journal->end(), "card.OnWake"), 9);
  // Three card copies in each of three rounds make nine; a hook from the template would raise the
  // count.
  EXPECT_EQ(std::count(journal->begin(), journal->end(), "card.OnDestroyed"), 9);
}

// Sets the time scale the way a scene's manager does: its own value on wake,
// back to 1 when it goes.
class ScaleSetter : public Component {
 public:
  explicit ScaleSetter(float scale) : scale(scale) {}
  void OnWake() override { Time::SetScale(scale); }
  void OnDisabled() override { Time::SetScale(1); }
  float scale;
};

TEST(SingleSceneLoadTest, TearsTheOldSceneDownBeforeTheNewOneWakes) {
  for (bool async : {false, true}) {
    Testing::TestGame game;
    auto journal = std::make_shared<Testing::Journal>();
    // Returns a builder that captures everything by value, since it is run from the scene table
    // after this call has ended.
    auto build = [journal](const char* name, float scale) {
      return [journal, name, scale](Scene& s) {
        SceneObject& manager = s.CreateObject(name);
        manager.Add<Testing::Recorder>(journal, name);
        manager.Add<ScaleSetter>(scale);
      };
    };
    SceneManager& manager = game.game().Scenes();
    manager.SetTable({{"Old", "Scenes/Old", build("Old", 1)}, {"New", "Scenes/New", build("New", 0)}});
    manager.Load("Old");
    game.StepFrames(1);
    journal->clear();
    if (async) {
      // The returned operation is dropped, and the load must still finish.
      manager.LoadAsync("New");
      game.StepFrames(5);
    } else {
      manager.Load("New");
      game.StepFrames(1);
    }
    // The two ways of loading step a different number of frames, five and one. Removing start and
    // per-frame hooks leaves a journal both must share.
    std::erase_if(*journal, [](const std::string& hook) { return hook.find("Frame") != std::string::npos ||
                                                                 hook.find("Step") != std::string::npos ||
                                                                 hook.find("Start") != std::string::npos; });
    EXPECT_THAT(*journal, ElementsAre("Old.OnDisabled", "Old.OnDestroyed", "New.OnWake", "New.OnEnabled"))
        << (async ? "async" : "sync");
    // New sets the scale to 0 when it wakes and Old sets it back to 1 when it is disabled. Ending
    // at 0 means Old was finished first; the other order would leave 1.
    EXPECT_EQ(Time::Scale(), 0) << (async ? "async" : "sync");
  }
}

TEST_F(SceneManagerTest, AsyncLoadsActivateInTheOrderRequested) {
  std::vector<std::string> order;
  Object listener;
  Connection loaded = scenes.loaded.Subscribe(listener, [&](Scene& scene, bool) { order.push_back(scene.Name()); });
  auto menu = scenes.LoadAsync("Menu", true);
  auto board = scenes.LoadAsync("Board", true);
  // Only the first load is held. The second is allowed but queues behind it at 0.9, and once the
  // first is released both activate in the same frame.
  menu->activationAllowed = false;
  harness.StepFrames(10);
  EXPECT_TRUE(order.empty());  // the held one holds the one behind it
  EXPECT_FALSE(board->done);
  EXPECT_FLOAT_EQ(board->progress, 0.9f);
  menu->activationAllowed = true;
  harness.StepFrames(1);
  EXPECT_THAT(order, ElementsAre("Menu", "Board"));
}

// Makes a root object when it goes, as a manager leaving a notice behind does.
class LeavesANotice : public Component {
 public:
  void OnDestroyed() override { SceneObject::Create("Notice"); }
};

TEST_F(SceneManagerTest, WhatAnOldScenesTeardownMakesGoesToTheNewScene) {
  scenes.SetTable({{"Old", "", [](Scene& s) { s.CreateObject("Manager").Add<LeavesANotice>(); }},
                   {"New", "", [](Scene& s) { s.CreateObject("NewRoot"); }}});
  scenes.Load("Old");
  // No frame is stepped after this, so Old's teardown has run inside the call, at a time when new
  // roots already went to the fresh scene.
  Scene* fresh = scenes.Load("New");
  EXPECT_EQ(scenes.LoadedCount(), 1);
  ASSERT_NE(fresh->FindRoot("Notice"), nullptr);
  EXPECT_NE(fresh->FindRoot("NewRoot"), nullptr);
}

// Leaves an object behind in its scene while that scene is torn down.
class MakesInItsScene : public Component {
 public:
  explicit MakesInItsScene(ObjectRef<SceneObject>& made) : made(made) {}
  void OnDestroyed() override {
    // Names the dying scene outright, so the object can't slip into the scene being loaded.
    SceneObject& late = Owner().OwningScene()->CreateObject("Late");
    late.Add<Testing::Recorder>(std::make_shared<Testing::Journal>());
    made = late;
  }
  ObjectRef<SceneObject>& made;
};

TEST_F(SceneManagerTest, ObjectMadeInASceneDuringItsTeardownGoesWithIt) {
  ObjectRef<SceneObject> late;
  scenes.SetTable({{"Board", "Scenes/Board", [&](Scene& s) { s.CreateObject("Doomed").Add<MakesInItsScene>(late); }},
                   {"Menu", "Scenes/Menu", nullptr}});
  scenes.Load("Board");
  harness.StepFrames(1);
  std::size_t before = harness.game().Objects().LiveComponentCount();
  scenes.Load("Menu");
  harness.StepFrames(3);  // would update a freed component
  EXPECT_FALSE(late);
  // Menu has no builder and adds nothing, so the count falls by just what Doomed had; a surviving
  // Late would make the difference smaller.
  EXPECT_EQ(harness.game().Objects().LiveComponentCount(), before - 2);
}

TEST_F(SceneManagerTest, UnknownScenesAreLoggedNotLoaded) {
  // Both ways of asking, an unknown name and an index past the table, return null and log one
  // error each.
  EXPECT_EQ(scenes.Load("Missing"), nullptr);
  EXPECT_EQ(scenes.LoadAsync(9), nullptr);
  EXPECT_EQ(harness.logs().Count(LogLevel::Error, "not in the scene table"), 2);
}

}  // namespace
}  // namespace Vessik::Engine

namespace Vessik::Engine {
namespace {

TEST(AsyncOperationTest, LateListenerOfAFinishedLoadRunsAtOnce) {
  Testing::TestGame harness;
  auto& scenes = harness.game().Scenes();
  // A row without a builder is allowed and can still be loaded to the end.
  scenes.SetTable({{"Menu", "Scenes/Menu", nullptr}});
  auto operation = scenes.LoadAsync("Menu");
  harness.StepFrames(5);
  SceneObject& listener = SceneObject::Create("Listener");
  int heard = 0;
  // The load is over, so no later event would reach this handler; OnCompleted runs it inside the
  // call, without another step.
  Connection late = operation->OnCompleted(listener, [&](SceneLoad&) { ++heard; });
  EXPECT_EQ(heard, 1);
}

TEST(AsyncOperationTest, AFinishedLoadRunsNoHandlerOfADestroyedOwnerAndLogsOneThatThrows) {
  Testing::TestGame harness;
  auto& scenes = harness.game().Scenes();
  scenes.SetTable({{"Menu", "Scenes/Menu", nullptr}});
  auto operation = scenes.LoadAsync("Menu");
  harness.StepFrames(5);
  ASSERT_TRUE(operation->done);
  SceneObject& gone = SceneObject::Create("Gone");
  // No frame follows, so the object is only marked as destroyed. That must already be enough to
  // keep its handler from running.
  Destroy(gone);
  int heard = 0;
  Connection toGone = operation->OnCompleted(gone, [&](SceneLoad&) { ++heard; });
  EXPECT_EQ(heard, 0);
  SceneObject& listener = SceneObject::Create("Listener");
  // The handler runs inside OnCompleted, so its exception would reach the caller if it weren't
  // caught there and logged.
  EXPECT_NO_THROW(Connection throwing = operation->OnCompleted(
                      listener, [](SceneLoad&) -> void { throw std::runtime_error("handler failed"); }));
  EXPECT_EQ(harness.logs().Count(LogLevel::Error, "handler failed"), 1);
}

}  // namespace
}  // namespace Vessik::Engine
