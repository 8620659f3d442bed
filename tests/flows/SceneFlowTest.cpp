// The road a player sees from start-up: the master scene, the persistent
// scenes, the loading scene with its progress, the edition's main menu, and
// from its play button the level scenes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/FreeLifeLog.h"
#include "economy/PowerUp.h"
#include "economy/Resource.h"
#include "foundation/LevelTimeLogger.h"
#include "foundation/SaveDataLogger.h"
#include "foundation/ToyDataLogger.h"
#include "level/LevelProgress.h"
#include "level/LevelTimeManager.h"
#include "level/LoadingBarController.h"
#include "level/LoadingSceneController.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Game.h"
#include "platform/engine/SceneSearch.h"
#include "platform/engine/Time.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/ui/Canvas.h"
#include "scenes/GameSetup.h"
#include "support/TestGame.h"
#include "ui/PopupController.h"

namespace Vessik::Testing {
namespace {

using Engine::Services::RecordingAnalytics;

// A fresh game of one edition, started by hand so every scene load is heard.
class SceneFlowTest : public ::testing::Test {
 protected:
  // Subscribes to the load event before StartGame runs, so the master scene is the first name in
  // `loaded`. Hooked up afterwards, the start of the sequence could be missed. The recorder is
  // also installed before the start, so that events sent during start-up are counted.
  void Start(const std::string& edition) {
    TestGameOptions options;
    options.edition = edition;
    harness = std::make_unique<TestGame>(options);
    analytics = &RecordingAnalytics::Install(game());
    loadedHook = game().Scenes().loaded.Subscribe(listener, [this](Engine::Scene& scene, bool) {
      loaded.push_back(scene.Name());
    });
    Scenes::StartGame(game());
  }

  Engine::Game& game() { return harness->game(); }
  template <typename T>
  T& Asset(const std::string& name) {
    return game().Assets().Get<T>(name);
  }
  // Asks for scenes that are loaded at this moment; `loaded` keeps the names of scenes that have
  // since gone, such as the loading scene.
  bool IsLoaded(const std::string& scene) { return game().Scenes().FindByName(scene) != nullptr; }
  // Counts design events by exact name since the last Clear() of the recorder.
  int Sent(const std::string& name) const {
    int count = 0;
    for (const auto& event : analytics->designEvents) count += event.name == name ? 1 : 0;
    return count;
  }
  // Steps until `scene` is loaded; fails after `seconds`.
  void StepUntilLoaded(const std::string& scene, double seconds = 5) {
    // Turns seconds into frames at 60 a second: the default 5 gives a limit of 300 frames. A
    // failed ASSERT in a helper returns from the helper only, so the calling test runs on and its
    // own checks report too.
    ASSERT_TRUE(harness->StepUntil([&] { return IsLoaded(scene); }, static_cast<int>(seconds * 60))) << scene;
  }
  // A popup is open when its canvas is enabled. A name that is not found gives false as well, so a
  // negative check alone does not show that the popup exists.
  bool IsOpen(const std::string& popup) {
    auto* object = Engine::FindNamed(popup);
    return object && object->Get<Engine::Widgets::Canvas>()->IsEnabled();
  }
  // Uses the found object without a null check: call it only for a popup known to exist, as after
  // a true IsOpen.
  int SortingOrderOf(const std::string& popup) { return Engine::FindNamed(popup)->Get<Engine::Widgets::Canvas>()->SortingOrder(); }
  // Warnings and errors both count as complaints; entries at info level do not.
  int Complaints() {
    return harness->logs().Count(Engine::LogLevel::Warning) + harness->logs().Count(Engine::LogLevel::Error);
  }
  // The messages behind Complaints(), one to a line, so a failed count of zero prints what was
  // logged.
  std::string ComplaintText() {
    std::string text;
    for (const auto& entry : harness->logs().Entries()) {
      if (entry.level != Engine::LogLevel::Info) text += entry.message + "\n";
    }
    return text;
  }

  // Members are destroyed in reverse order, so the connection and the listener go while the game
  // they are attached to is still alive. Keep `harness` declared before them.
  std::unique_ptr<TestGame> harness;
  // Points at the recorder installed in the game and is not owned here; it is valid only as long
  // as `harness` holds that game.
  RecordingAnalytics* analytics = nullptr;
  std::vector<std::string> loaded;
  Engine::Object listener;  // owns the test's subscriptions
  Engine::Connection loadedHook;
};

TEST_F(SceneFlowTest, TavolinLoadsPopupsThenTheLoadingSceneWhoseBarLeadsToTheMenu) {
  Start("tavolin");
  harness->StepFrames(1);
  EXPECT_EQ(game().Scenes().ActiveScene()->Name(), "master");

  // Frame by frame while the loading scene runs: its timer and its bar.
  float lastTimer = 0;
  float timerBeforeLast = 0;
  std::string lastBar;
  // At most 600 frames, ten seconds at 60 a second, so a menu that never comes ends the loop and
  // fails the assertion after it.
  for (int frame = 0; frame < 600 && !IsLoaded("mainMenuTavolin"); ++frame) {
    harness->StepFrames(1);
    // The controller is found only while its scene is there. Once the scene has gone the three
    // variables keep the readings of the last frame that had it.
    if (auto* controller = Engine::FindNamed("LoadingSceneController")) {
      timerBeforeLast = lastTimer;
      lastTimer = controller->Get<LoadingScene::LoadingSceneController>()->_timer;
      lastBar = Engine::FindNamed("LoadingBarText")->Get<Engine::Widgets::Text>()->text;
    }
  }
  ASSERT_TRUE(IsLoaded("mainMenuTavolin"));
  harness->StepFrames(1);

  // Compares the whole list, so a missing, repeated or extra load fails as well as a wrong order.
  EXPECT_EQ(loaded, (std::vector<std::string>{"master", "popups_Tavolin_v2", "loadingSceneTavolin", "mainMenuTavolin"}));
  // The last two readings lie on either side of one second: the final one is above 1 and the one
  // before it is not. The loading scene therefore ends on the first frame whose timer passes the
  // second, neither earlier nor some frames later.
  EXPECT_GT(lastTimer, 1.0f);
  EXPECT_LE(timerBeforeLast, 1.0f);
  EXPECT_EQ(lastBar, "Loading...100%");
  // The loading scene has been unloaded, while the popup scene loaded before it stays beside the
  // menu.
  EXPECT_FALSE(IsLoaded("loadingSceneTavolin"));
  EXPECT_TRUE(IsLoaded("popups_Tavolin_v2"));
  EXPECT_EQ(game().Scenes().ActiveScene()->Name(), "mainMenuTavolin");
  EXPECT_EQ(Sent("show_main_menu"), 1);
  EXPECT_EQ(Complaints(), 0) << ComplaintText();
}

TEST_F(SceneFlowTest, PalomirHasNoBarAndReachesItsMenu) {
  Start("palomir");
  StepUntilLoaded("mainMenuPalomir");
  EXPECT_EQ(loaded, (std::vector<std::string>{"master", "popups", "loadingScenePalomir", "mainMenuPalomir"}));
  EXPECT_EQ(Sent("show_main_menu"), 1);
  EXPECT_EQ(Complaints(), 0) << ComplaintText();
}

// Stops inside the loading scene instead of running on to the menu. The controller is present
// although no bar text exists, so it has to work without one; a dot object is there instead.
TEST_F(SceneFlowTest, PalomirLoadingSceneShowsNoBar) {
  Start("palomir");
  StepUntilLoaded("loadingScenePalomir");
  harness->StepFrames(1);
  EXPECT_NE(Engine::FindNamed("LoadingSceneController"), nullptr);
  EXPECT_EQ(Engine::FindNamed("LoadingBarText"), nullptr);
  EXPECT_NE(Engine::FindNamed("LoadingDot1"), nullptr);
}

// No menu and no loading scene stand between the master scene and the level here, so the list goes
// from "master" right to the three game scenes and no menu event is sent.
TEST_F(SceneFlowTest, QuorrelGoesStraightToItsLevelScenes) {
  Start("quorrel");
  harness->StepSeconds(2);
  EXPECT_EQ(loaded, (std::vector<std::string>{"master", "game", "gameUI", "gameHatch"}));
  EXPECT_EQ(Sent("show_main_menu"), 0);
  EXPECT_EQ(Complaints(), 0) << ComplaintText();
}

struct EditionCase {
  const char* edition;
  const char* firstScene;  // the menu, or Quorrel's level board
};

class EditionStartTest : public ::testing::TestWithParam<EditionCase> {};

// Run 0 looks at the fresh start and run 1 at the start that follows Restart(). Each run gets
// three seconds to reach the scene, and the run number in the message tells which of the two
// failed.
TEST_P(EditionStartTest, EveryEditionReachesItsFirstInteractiveSceneAlsoAfterARestart) {
  TestGameOptions options;
  options.edition = GetParam().edition;
  options.startGame = true;
  TestGame harness(options);
  for (int run = 0; run < 2; ++run) {
    harness.StepSeconds(3);
    EXPECT_NE(harness.game().Scenes().FindByName(GetParam().firstScene), nullptr) << "run " << run;
    EXPECT_EQ(harness.logs().Count(Engine::LogLevel::Warning) + harness.logs().Count(Engine::LogLevel::Error), 0)
        << "run " << run;
    harness.Restart();
  }
}

// The last argument names each instance after its edition, so a failure reads ".../tavolin" and
// not ".../1".
INSTANTIATE_TEST_SUITE_P(Editions, EditionStartTest,
                         ::testing::Values(EditionCase{"quorrel", "gameHatch"}, EditionCase{"tavolin", "mainMenuTavolin"},
                                           EditionCase{"palomir", "mainMenuPalomir"}),
                         [](const auto& info) { return std::string(info.param.edition); });

// The menu's play button, as a player taps it.
class MenuPlayTest : public SceneFlowTest {
 protected:
  void SetUp() override {
    Start("tavolin");
    StepUntilLoaded("mainMenuTavolin");
    harness->StepFrames(2);
    // Drops the scenes and events of start-up, so the tests below see only what their own taps
    // cause. Without this `loaded` would begin with "master" and could not equal `levelScenes`.
    loaded.clear();
    analytics->Clear();
  }
  Economy::Resource& Lives() { return Asset<Economy::Resource>("Lives"); }
  Economy::PowerUp& ExtraTime() { return Asset<Economy::PowerUp>("ExtraTimePowerUp"); }
  Economy::PowerUp& Magnet() { return Asset<Economy::PowerUp>("MagnetPowerUp"); }
  // The expected loads after play, in order; they are compared as a whole list against `loaded`.
  const std::vector<std::string> levelScenes{"game", "tavolinGameUI", "gameTavolin"};
};

TEST_F(MenuPlayTest, ASavedBoardResumesWithoutALifeOrBoosters) {
  // A board as the save on losing focus leaves it: a toy and seconds left.
  auto& spot = Engine::SceneObject::Create("SavedSpot");
  spot.transform().SetPosition({0, 1, 2});
  auto& board = Asset<Data::ToyDataLogger>("ToyDataLogger");
  board.Init("teal_ball", spot.transform());
  board.SaveData();
  Asset<Data::LevelTimeLogger>("LevelTimeLogger").SetTime(40);
  // This flag makes the difference: a later test starts at the same level 4 without it, and there
  // the play button opens the booster popup first.
  Asset<Core::SaveDataLogger>("SaveDataLogger").SetHaveSavedObjectData(true);
  Asset<Levels::LevelProgress>("LevelProgress").SetCurrentLevel(4);
  // Both boosters are marked as chosen so that the checks below can show that resuming clears the
  // choice.
  ExtraTime().SetIsInUse(true);
  Magnet().SetIsInUse(true);
  int lives = Lives().Amount();

  EXPECT_TRUE(harness->Tap("PlayButton"));
  harness->StepSeconds(1);

  EXPECT_EQ(loaded, levelScenes);
  EXPECT_FALSE(IsLoaded("mainMenuTavolin"));
  EXPECT_EQ(Lives().Amount(), lives);
  EXPECT_FALSE(IsOpen("PowerUpChoicePopupPreGame"));
  EXPECT_FALSE(ExtraTime().IsInUse());
  EXPECT_FALSE(Magnet().IsInUse());
  EXPECT_EQ(Sent("click_play_button"), 1);
  EXPECT_EQ(Complaints(), 0) << ComplaintText();
}

TEST_F(MenuPlayTest, OutOfLivesOnLevelTwoOpensTheOutOfLivesPopupAndLoadsNothing) {
  Asset<Levels::LevelProgress>("LevelProgress").SetCurrentLevel(2);
  // The last life went just now, so none has come back.
  Asset<Economy::FreeLifeLog>("FreeLifeLog").SetLastLifeConsumedDateTime(Engine::Clock::NowUtc());
  // With no life left the play button must neither start a load nor offer boosters.
  Lives().SetAmount(0);

  EXPECT_TRUE(harness->Tap("PlayButton"));
  harness->StepSeconds(1);

  EXPECT_TRUE(IsOpen("LifePopupExtended"));
  EXPECT_FALSE(IsOpen("PowerUpChoicePopupPreGame"));
  EXPECT_TRUE(loaded.empty());
  EXPECT_TRUE(IsLoaded("mainMenuTavolin"));
  // The popup pauses the menu behind it; the second half of the test checks that closing it undoes
  // both the pause flag and the time scale.
  EXPECT_TRUE(Levels::LevelTimeManager::IsGamePaused());

  // Closing it resumes the menu.
  EXPECT_TRUE(harness->Tap("LifePopupExtendedClose"));
  harness->StepSeconds(0.5);
  EXPECT_FALSE(IsOpen("LifePopupExtended"));
  EXPECT_FALSE(Levels::LevelTimeManager::IsGamePaused());
  EXPECT_EQ(Engine::Time::Scale(), 1.0f);
}

TEST_F(MenuPlayTest, WithLivesTheBoosterPopupOpensAndItsPlayTakesALifeAndLoadsTheLevel) {
  Asset<Levels::LevelProgress>("LevelProgress").SetCurrentLevel(4);
  ExtraTime().SetIsInUse(true);  // chosen earlier in the run
  int lives = Lives().Amount();
  // Read after the booster was marked as in use and before the tap, so the later "one less"
  // measures what play itself takes.
  int extraTime = ExtraTime().Count();
  int magnet = Magnet().Count();
  // Keeps the test from running on without a life, where another popup would open and `lives - 1`
  // would mean nothing.
  ASSERT_GT(lives, 0);

  EXPECT_TRUE(harness->Tap("PlayButton"));
  harness->StepSeconds(0.3);
  ASSERT_TRUE(IsOpen("PowerUpChoicePopupPreGame"));
  EXPECT_EQ(SortingOrderOf("PowerUpChoicePopupPreGame"), 99);
  EXPECT_TRUE(loaded.empty());
  // Opening the popup does not send the play event; it is sent once, when the popup's own play
  // button is tapped.
  EXPECT_EQ(Sent("click_play_button"), 0);
  // Opening refreshed the buttons: extra time unlocks at 3, the magnet at 5.
  EXPECT_EQ(Engine::FindNamed("PowerUpChoicePopupPreGameExtraTimeCount")->Get<Engine::Widgets::Text>()->text,
            std::to_string(extraTime));
  EXPECT_EQ(Engine::FindNamed("PowerUpChoicePopupPreGameMagnetLevel")->Get<Engine::Widgets::Text>()->text, "Lv.\n 5");

  EXPECT_TRUE(harness->Tap("PowerUpChoicePopupPreGamePlay"));
  harness->StepSeconds(1);
  EXPECT_EQ(Lives().Amount(), lives - 1);
  // A booster already in use when the popup opened is charged by play. The magnet was not in use,
  // so its count stays.
  EXPECT_EQ(ExtraTime().Count(), extraTime - 1);
  EXPECT_EQ(Magnet().Count(), magnet);
  EXPECT_EQ(Sent("click_play_button"), 1);
  EXPECT_EQ(loaded, levelScenes);
  EXPECT_FALSE(IsLoaded("mainMenuTavolin"));
  EXPECT_FALSE(IsOpen("PowerUpChoicePopupPreGame"));
  EXPECT_EQ(Complaints(), 0) << ComplaintText();
}

TEST_F(MenuPlayTest, DecliningABuyFromTheBoosterPopupKeepsTheMenuRunningAndPlayChargesTheToggleOnce) {
  // Level 5 is the magnet's unlock level, so both boosters are available and only the empty stock
  // keeps the magnet from being chosen.
  Asset<Levels::LevelProgress>("LevelProgress").SetCurrentLevel(5);
  ExtraTime().SetCount(3);
  Magnet().SetCount(0);
  int lives = Lives().Amount();
  EXPECT_TRUE(harness->Tap("PlayButton"));
  harness->StepSeconds(0.5);

  EXPECT_TRUE(harness->Tap("PowerUpChoicePopupPreGameExtraTime"));
  EXPECT_TRUE(ExtraTime().IsInUse());
  // The toggle takes one from the stock as it is tapped, 3 to 2. Play must not take another, so
  // the count is still 2 at the end.
  EXPECT_EQ(ExtraTime().Count(), 2);
  EXPECT_TRUE(harness->Tap("PowerUpChoicePopupPreGameMagnet"));  // no stock: it can not be chosen
  EXPECT_FALSE(Magnet().IsInUse());
  EXPECT_TRUE(harness->Tap("PowerUpChoicePopupPreGameMagnetBuy"));
  harness->StepSeconds(0.5);
  EXPECT_TRUE(IsOpen("BuyMagnetPowerUpPopup"));
  EXPECT_FALSE(IsOpen("PowerUpChoicePopupPreGame"));
  EXPECT_EQ(Engine::Time::Scale(), 0);
  EXPECT_TRUE(harness->Tap("BuyMagnetPowerUpPopupClose"));
  // Time runs again as soon as the close tap is done, while the booster popup is given the next
  // half second to come back.
  EXPECT_EQ(Engine::Time::Scale(), 1);
  EXPECT_FALSE(Levels::LevelTimeManager::IsGamePaused());
  harness->StepSeconds(0.5);
  EXPECT_TRUE(IsOpen("PowerUpChoicePopupPreGame"));

  EXPECT_TRUE(harness->Tap("PowerUpChoicePopupPreGamePlay"));
  harness->StepSeconds(1);
  EXPECT_EQ(Lives().Amount(), lives - 1);
  EXPECT_EQ(ExtraTime().Count(), 2);
  EXPECT_EQ(loaded, levelScenes);
  EXPECT_EQ(Complaints(), 0) << ComplaintText();
}

TEST_F(MenuPlayTest, TheBoosterPopupCloseButtonHidesItAndTheMenuStays) {
  Asset<Levels::LevelProgress>("LevelProgress").SetCurrentLevel(2);
  EXPECT_TRUE(harness->Tap("PlayButton"));
  harness->StepSeconds(0.3);
  EXPECT_TRUE(harness->Tap("PowerUpChoicePopupPreGameClose"));
  harness->StepSeconds(0.5);
  EXPECT_FALSE(IsOpen("PowerUpChoicePopupPreGame"));
  EXPECT_TRUE(loaded.empty());
  // A fresh game has full lives, so an amount equal to the maximum shows that opening and closing
  // the popup took none.
  EXPECT_EQ(Lives().Amount(), Lives().Maximum());
}

TEST_F(MenuPlayTest, SettingsLocksItsButtonUntilThePopupCloses) {
  EXPECT_TRUE(harness->Tap("SettingsButton"));
  harness->StepSeconds(0.3);
  // The pointer is kept over the opening and the closing of the popup, so both checks look at the
  // same button.
  auto* button = Engine::FindNamed("SettingsButton")->Get<UI::ButtonWithJumpAnimation>();
  EXPECT_TRUE(IsOpen("SettingsPopup"));
  EXPECT_FALSE(button->Interactable());
  EXPECT_EQ(Sent("click_settings_button"), 1);

  EXPECT_TRUE(harness->Tap("SettingsPopupClose"));
  harness->StepSeconds(0.5);
  EXPECT_FALSE(IsOpen("SettingsPopup"));
  EXPECT_TRUE(button->Interactable());
}

TEST_F(MenuPlayTest, TheAvatarButtonOpensTheAvatarPopup) {
  EXPECT_TRUE(harness->Tap("AvatarButton"));
  harness->StepSeconds(0.3);
  EXPECT_TRUE(IsOpen("AvatarSelectionPopup"));
  // The popup must be brought to order 99, the same as the booster popup has over the menu.
  EXPECT_EQ(SortingOrderOf("AvatarSelectionPopup"), 99);
}

}  // namespace
}  // namespace Vessik::Testing
