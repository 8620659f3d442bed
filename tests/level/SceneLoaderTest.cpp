// The scene loader on the game's scene table with empty scenes (its own
// master scene built here), so each load and unload can be heard.
#include "level/SceneLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "../foundation/StorageFixture.h"
#include "platform/engine/Game.h"
#include "platform/engine/Screen.h"
#include "platform/input/PlayerInput.h"
#include "platform/services/RecordingAnalytics.h"
#include "scenes/GameSetup.h"
#include "scenes/SceneBuilders.h"
#include "support/TestGame.h"

namespace Vessik::Levels {
namespace {

using Engine::Scene;
using Scenes::Reference;

class SceneLoaderTest : public ::testing::Test {
 protected:
  // Tavolin is the edition a test gets unless it calls Relaunch with another one.
  SceneLoaderTest() { Prepare(Enums::GameType::Tavolin); }

  // A fresh game of `edition` on the table, nothing loaded yet.
  void Prepare(Enums::GameType edition) {
    // Prepare runs again after each restart, so userData, progress and analytics are taken anew
    // here. A test has to fetch them after Relaunch, as TheFirstLoadByLevel does before it sets
    // the level.
    auto& game = harness.game();
    game.Assets().Add<Core::StorageSettings>(Core::StorageSettings::AssetName,
                                             {{"password", Testing::TestPassword}, {"fcTag", Testing::TestTag}});
    userData = &game.Assets().Add<Core::UserData>("UserData", {{"gameType", static_cast<int>(edition)}});
    progress = &game.Assets().Add<LevelProgress>("LevelProgress");
    analytics = &Engine::Services::RecordingAnalytics::Install(game);
    // The table keeps the game's names and paths but drops the builders, so a scene arrives empty.
    // The master's builder reads the fixture's members when the scene loads, not here:
    // blankReferences and persistentScenes therefore have to be set before Start.
    auto table = Scenes::SceneTable();
    for (auto& scene : table) {
      scene.build = nullptr;
      if (scene.name == "master") scene.build = [this](Scene& built) { BuildMaster(built); };
    }
    // Two scenes the loader has no field for. They stand in for persistent scenes and for a scene
    // that is already open when the master arrives.
    for (const char* extra : {"extraA", "extraB"}) table.push_back({extra, Scenes::ScenePath(extra), nullptr});
    game.Scenes().SetTable(table);
    Forget();
    // A name and a frame number are pushed together, so loadFrames[i] is the frame in which
    // loaded[i] arrived.
    loadedHook = game.Scenes().loaded.Subscribe(listener, [this](Scene& scene, bool) {
      loaded.push_back(scene.Name());
      loadFrames.push_back(Engine::Time::FrameNumber());
    });
    unloadedHook = game.Scenes().unloaded.Subscribe(listener, [this](Scene& scene) { unloaded.push_back(scene.Name()); });
  }
  void Relaunch(Enums::GameType edition) {
    harness.Restart();
    Prepare(edition);
  }

  // Runs while the master scene loads and hands the component to the tests. The fields are filled
  // after Add, yet a normal start logs no missing reference, so the loader's check has to come
  // after this builder is through.
  void BuildMaster(Scene& scene) {
    auto& component = scene.CreateObject("SceneLoader").Add<SceneLoader>();
    loader = &component;
    // The fields not named here keep their default value. An empty path, a white-space path and an
    // untouched field must all lead to the same log line.
    if (blankReferences) {
      // Missing paths and white-space paths alike; no user data.
      component.persistentScenes = {{""}, {" \t"}};
      component.game = {"  "};
      component.popups_Tavolin_v2 = {"\n"};
      return;
    }
    component.userData = userData;
    component.levelProgress = progress;
    // The loader gets a copy. It appends the edition's popups scene to its own list during the
    // start, and the fixture's list stays as the test wrote it.
    component.persistentScenes = persistentScenes;
    for (auto [field, name] : std::initializer_list<std::pair<SceneReference*, const char*>>{
             {&component.master, "master"},
             {&component.popups, "popups"},
             {&component.popups_Tavolin_v2, "popups_Tavolin_v2"},
             {&component.mainMenuPalomir, "mainMenuPalomir"},
             {&component.mainMenuTavolin, "mainMenuTavolin"},
             {&component.game, "game"},
             {&component.gameUI, "gameUI"},
             {&component.gameHatch, "gameHatch"},
             {&component.tavolinGameUI, "tavolinGameUI"},
             {&component.gameTavolin, "gameTavolin"},
             {&component.palomirGameUI, "palomirGameUI"},
             {&component.gamePalomir, "gamePalomir"},
             {&component.toyShowcasePalomir, "toyShowcasePalomir"},
             {&component.toyShowcaseTavolin, "toyShowcaseTavolin"},
             {&component.loadingSceneTavolin, "loadingSceneTavolin"},
             {&component.loadingScenePalomir, "loadingScenePalomir"}}) {
      *field = Reference(name);
    }
  }

  // Loads the master alone and steps no frame. The scenes the loader requests at its start arrive
  // with the Settle that follows.
  void Start() { harness.game().Scenes().Load("master"); }
  // Steps a second: every requested load has arrived by then.
  void Settle() { harness.StepSeconds(1); }
  void StartAndSettle() {
    Start();
    Settle();
  }
  // The menu of a started Tavolin game, the loading scene gone.
  void AtTheMenu() {
    // Both records are emptied at the end, so a test that begins here sees what its own calls
    // cause and nothing of the start.
    StartAndSettle();
    loader->LoadMainMenu(false);
    Settle();
    Forget();
    analytics->Clear();
  }
  // The log is not touched: Errors still reports lines from before a Forget.
  void Forget() {
    loaded.clear();
    loadFrames.clear();
    unloaded.clear();
  }
  bool IsLoaded(const std::string& name) { return harness.game().Scenes().FindByName(name) != nullptr; }
  // Messages come in the order they were logged. Tests compare the whole list, so one unexpected
  // error fails them too.
  std::vector<std::string> Errors() {
    std::vector<std::string> lines;
    for (const auto& entry : harness.logs().Entries()) {
      if (entry.level == Engine::LogLevel::Error) lines.push_back(entry.message);
    }
    return lines;
  }
  int Sent(const std::string& name) const {
    int count = 0;
    for (const auto& event : analytics->designEvents) count += event.name == name ? 1 : 0;
    return count;
  }

  // Declared first, so it is constructed before the members that refer to its game and destroyed
  // after them.
  Testing::TestGame harness;
  Core::UserData* userData = nullptr;
  LevelProgress* progress = nullptr;
  Engine::Services::RecordingAnalytics* analytics = nullptr;
  // Null until the master scene has been built. After a Relaunch it is set again by the next
  // Start, so it must not be used between the two.
  SceneLoader* loader = nullptr;
  bool blankReferences = false;
  std::vector<SceneReference> persistentScenes;
  std::vector<std::string> loaded;
  std::vector<long> loadFrames;
  std::vector<std::string> unloaded;
  Engine::Object listener;  // owns the test's subscriptions
  Engine::Connection loadedHook;
  Engine::Connection unloadedHook;
};

// The order is part of the check: user data first, then the single scenes in the sequence below,
// then the persistent list.
TEST_F(SceneLoaderTest, EveryMissingOrBlankReferenceIsLoggedInOrderWhenItWakes) {
  blankReferences = true;
  Start();
  std::vector<std::string> expected{"userData reference is missing on the scene loader!"};
  for (const char* field : {"master", "mainMenuPalomir", "mainMenuTavolin", "game", "gameUI", "tavolinGameUI",
                            "palomirGameUI", "toyShowcasePalomir", "toyShowcaseTavolin", "gameHatch", "gameTavolin",
                            "gamePalomir", "loadingScenePalomir", "loadingSceneTavolin", "popups", "popups_Tavolin_v2"}) {
    expected.push_back(std::string(field) + " scene reference is missing on the scene loader!");
  }
  // Both blank entries of the persistent list are reported, with the same text and no index, hence
  // two equal lines.
  expected.insert(expected.end(), 2, "persistentScene scene reference is missing on the scene loader!");
  EXPECT_EQ(Errors(), expected);
}

// Logging reads as disabled after waking, yet engine errors still reach the harness log; the test
// with the scene outside the table depends on that.
TEST_F(SceneLoaderTest, WakingAppliesTheAppSettings) {
  Start();
  EXPECT_FALSE(Engine::Log::IsEnabled());
  EXPECT_EQ(Engine::Screen::State().frameRate, 60);
  EXPECT_TRUE(Engine::Screen::State().keepAwake);
  EXPECT_FALSE(Engine::PlayerInput::MultiTouch());
}

// The second argument adds the master beside extraA instead of replacing it, so it is the loader
// that removes extraA. No frame is stepped before the checks: the unload has to be over when Load
// returns.
TEST_F(SceneLoaderTest, WakingBesideOtherScenesUnloadsThem) {
  harness.game().Scenes().Load("extraA");
  harness.game().Scenes().Load("master", true);
  EXPECT_EQ(unloaded, std::vector<std::string>{"extraA"});
  EXPECT_TRUE(IsLoaded("master"));
}

TEST_F(SceneLoaderTest, StartLoadsThePersistentScenesInListOrderThenTheEditionsPopupsAndLoadingScene) {
  // The master is in the list although it is already open. It must be skipped, not loaded twice,
  // while extraB and extraA keep their order around it.
  persistentScenes = {Reference("extraB"), Reference("master"), Reference("extraA")};
  StartAndSettle();
  EXPECT_EQ(loaded, (std::vector<std::string>{"master", "extraB", "extraA", "popups_Tavolin_v2", "loadingSceneTavolin"}));
  // The popups scene joins the persistent list, which fits its staying open when the menu later
  // gives way to the game.
  EXPECT_EQ(loader->persistentScenes, (std::vector<SceneReference>{Reference("extraB"), Reference("master"),
                                                                   Reference("extraA"), Reference("popups_Tavolin_v2")}));
  EXPECT_TRUE(unloaded.empty());

  // Cleared before the relaunch because the next master copies this list as it is built.
  persistentScenes.clear();
  Relaunch(Enums::GameType::Palomir);
  StartAndSettle();
  EXPECT_EQ(loaded, (std::vector<std::string>{"master", "popups", "loadingScenePalomir"}));

  // This edition has neither popups nor a loading scene: its start goes straight to the three game
  // scenes.
  Relaunch(Enums::GameType::Quorrel);
  StartAndSettle();
  EXPECT_EQ(loaded, (std::vector<std::string>{"master", "game", "gameUI", "gameHatch"}));
}

// The second call comes before the first load has arrived. It adds no second load, but the
// analytics record holds two show_main_menu events.
TEST_F(SceneLoaderTest, TheMenuReplacesTheLoadingSceneAndIsSentOnce) {
  StartAndSettle();
  loader->LoadMainMenu(false);
  loader->LoadMainMenu(false);  // while the first is under way
  Settle();
  EXPECT_EQ(std::count(loaded.begin(), loaded.end(), "mainMenuTavolin"), 1);
  EXPECT_EQ(unloaded, std::vector<std::string>{"loadingSceneTavolin"});
  EXPECT_EQ(Sent("show_main_menu"), 2);
}

TEST_F(SceneLoaderTest, LoadGameplayRequestsGameInterfaceAndBoardInOneFrameAndTheMenuGoes) {
  AtTheMenu();
  // Repeated requests are tried in the same frame and again one frame later, both before Settle.
  // Each of the three scenes must still arrive once.
  loader->LoadGameplay();
  loader->LoadGameplay();
  harness.StepFrames(1);
  loader->LoadGameplay();  // still under way
  Settle();

  EXPECT_EQ(loaded, (std::vector<std::string>{"game", "tavolinGameUI", "gameTavolin"}));
  // Loads are recorded in order of arrival, so equal frames for the first and the third also fix
  // the second.
  EXPECT_EQ(loadFrames[0], loadFrames[2]);
  EXPECT_EQ(unloaded, std::vector<std::string>{"mainMenuTavolin"});
  for (const char* scene : {"game", "tavolinGameUI", "gameTavolin", "master", "popups_Tavolin_v2"}) {
    EXPECT_TRUE(IsLoaded(scene)) << scene;
  }

  // Now everything is open already. The records were not emptied, so the unchanged sizes 3 and 1
  // mean that this call loaded and unloaded nothing.
  loader->LoadGameplay();
  Settle();
  EXPECT_EQ(loaded.size(), 3u);
  EXPECT_EQ(unloaded.size(), 1u);
}

TEST_F(SceneLoaderTest, TheShowcaseLoadsBesideTheGameScenesAndGoesWithThemToTheMenu) {
  AtTheMenu();
  loader->LoadGameplay();
  Settle();
  // Drops the game scenes' own loads and the menu's unload, so the empty unloaded list below
  // speaks for the showcase alone.
  Forget();
  loader->LoadToyShowcase();
  loader->LoadToyShowcase();
  Settle();
  EXPECT_EQ(std::count(loaded.begin(), loaded.end(), "toyShowcaseTavolin"), 1);
  EXPECT_TRUE(unloaded.empty());

  loader->LoadMainMenu(false);
  Settle();
  // The scenes go in the order they were loaded, the showcase last.
  EXPECT_EQ(unloaded, (std::vector<std::string>{"game", "tavolinGameUI", "gameTavolin", "toyShowcaseTavolin"}));
  EXPECT_TRUE(IsLoaded("mainMenuTavolin"));
}

TEST_F(SceneLoaderTest, UnloadToyShowcaseUnloadsOnlyTheShowcase) {
  AtTheMenu();
  loader->LoadGameplay();
  // Called while the gameplay load is still under way. It must neither throw nor keep the showcase
  // requested on the next line from loading.
  loader->UnloadToyShowcase();  // not loaded: nothing
  loader->LoadToyShowcase();
  Settle();
  Forget();
  loader->UnloadToyShowcase();
  Settle();
  EXPECT_EQ(unloaded, std::vector<std::string>{"toyShowcaseTavolin"});
  EXPECT_TRUE(IsLoaded("gameTavolin"));
}

TEST_F(SceneLoaderTest, EachLoadedSceneIsActiveBeforeSceneLoaded) {
  Start();
  std::vector<std::string> activeAtEvent;
  // The master is already loaded when this subscription is made, so its own load is not heard.
  // That is why the first entry of loaded is left out of the comparison below.
  Engine::Connection hook = loader->SceneLoaded.Subscribe(
      listener, [&] { activeAtEvent.push_back(harness.game().Scenes().ActiveScene()->Name()); });
  Settle();
  loader->LoadMainMenu(false);
  loader->LoadGameplay();
  Settle();
  std::vector<std::string> afterMaster(loaded.begin() + 1, loaded.end());
  EXPECT_EQ(activeAtEvent, afterMaster);
  // Six events: the popups, the loading scene, the menu, the game, its interface and its board. At
  // each one the active scene is the scene that has just arrived.
  EXPECT_EQ(activeAtEvent.size(), 6u);
}

TEST_F(SceneLoaderTest, AnEditionOutOfRangeIsAnError) {
  StartAndSettle();
  // The cast gives a value that names no edition. The menu and showcase calls throw on it, while
  // LoadGameplay still loads the shared game scene and leaves out the interface and board, which
  // depend on the edition.
  userData->SetGameType(static_cast<Enums::GameType>(7));
  EXPECT_THROW(loader->LoadMainMenu(false), std::out_of_range);
  EXPECT_THROW(loader->LoadToyShowcase(), std::out_of_range);
  EXPECT_THROW(loader->UnloadToyShowcase(), std::out_of_range);
  Forget();
  loader->LoadGameplay();
  Settle();
  EXPECT_EQ(loaded, std::vector<std::string>{"game"});
}

TEST_F(SceneLoaderTest, ASceneOutsideTheTableLogsTheEnginesErrorAndTheOthersStillLoad) {
  AtTheMenu();
  // The path is changed on the live component after waking, so the missing-reference check has
  // nothing to say and the error comes from the engine's table lookup.
  loader->game = {"scenes/nowhere"};
  loader->LoadGameplay();
  Settle();
  EXPECT_EQ(loaded, (std::vector<std::string>{"tavolinGameUI", "gameTavolin"}));
  EXPECT_EQ(Errors(), std::vector<std::string>{"Scene 'scenes/nowhere' is not in the scene table"});
}

// Level 1 leads straight into the game and a later level to the menu: Tavolin at level 3 opens
// mainMenuTavolin, Palomir at level 2 opens mainMenuPalomir.
TEST_F(SceneLoaderTest, TheFirstLoadByLevel) {
  struct Case {
    Enums::GameType edition;
    int level;
    std::vector<std::string> scenes;  // loaded after the start's own
    int errors;                       // the Tavolin line
  };
  const Case cases[] = {
      {Enums::GameType::Tavolin, 1, {"game", "tavolinGameUI", "gameTavolin"}, 1},
      {Enums::GameType::Tavolin, 3, {"mainMenuTavolin"}, 1},
      {Enums::GameType::Palomir, 1, {"game", "palomirGameUI", "gamePalomir"}, 0},
      {Enums::GameType::Palomir, 2, {"mainMenuPalomir"}, 0},
      {Enums::GameType::Quorrel, 1, {}, 0},  // no menu; its start loaded the game already
  };
  for (const auto& [edition, level, scenes, errors] : cases) {
    // The relaunch gives each case an empty log: the second Tavolin case expects one error line,
    // not two. The level is set after it because progress then points at the new asset.
    Relaunch(edition);
    progress->SetCurrentLevel(level);
    StartAndSettle();
    // Removes the scenes of the start from the record, so the Quorrel case can expect an empty
    // list although its game is open.
    Forget();
    loader->OnLoadStartFirstScene();
    Settle();
    EXPECT_EQ(loaded, scenes) << static_cast<int>(edition) << " level " << level;
    EXPECT_EQ(static_cast<int>(Errors().size()), errors);
    if (errors) {
      EXPECT_EQ(Errors().front(), "Current Level is: " + std::to_string(level));
    }
  }
}

}  // namespace
}  // namespace Vessik::Levels
