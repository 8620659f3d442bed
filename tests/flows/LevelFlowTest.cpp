// A level as a player plays it: from the menu's play into the level scenes,
// its start roads, the touch blocker, the countdown, the restart and the way
// out, checked through what the game announces and sends.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "board/MatchObjects.h"
#include "board/TavolinTutorialImageController.h"
#include "board/Toy.h"
#include "board/ToyHolder.h"
#include "board/ToyPicker.h"
#include "board/ToyPool.h"
#include "economy/AdsManager.h"
#include "platform/audio/AudioOutput.h"
#include "economy/FreeLifeLog.h"
#include "economy/PowerUp.h"
#include "economy/Resource.h"
#include "foundation/LevelTimeLogger.h"
#include "foundation/SaveDataLogger.h"
#include "level/GameplayManager.h"
#include "level/LevelProgress.h"
#include "level/LevelTimeManager.h"
#include "level/SkillRank.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Game.h"
#include "platform/engine/SceneSearch.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/input/PlayerInput.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/ui/Canvas.h"
#include "scenes/GameSetup.h"
#include "scenes/SceneBuilders.h"
#include "BoardTaps.h"
#include "support/TestGame.h"
#include "ui/PopupController.h"
#include "ui/PopupManager.h"

namespace Vessik::Testing {
namespace {

using Engine::Services::ProgressionStatus;
using Engine::Services::RecordingAnalytics;
using Journal = std::vector<std::string>;

// Analytics that also write each event into the journal, in order.
class JournalAnalytics : public RecordingAnalytics {
 public:
  // The journal is shared, not owned: the recorder moves into the game and goes with it, while the
  // fixture reads and clears the same list across relaunches.
  explicit JournalAnalytics(std::shared_ptr<Journal> journal) : journal(std::move(journal)) {}
  void NewDesignEvent(std::string_view name, std::optional<float> value) override {
    // The base keeps its own lists, which Sent and the progression checks read. Without this call
    // the journal would fill while those counts stayed at zero. The event's value goes to the base
    // only.
    RecordingAnalytics::NewDesignEvent(name, value);
    journal->push_back("event " + std::string(name));
  }
  void NewProgressionEvent(ProgressionStatus status, std::string_view name) override {
    RecordingAnalytics::NewProgressionEvent(status, name);
    // Only a start enters the journal. Other statuses are still recorded by the base, so a test
    // that needs them must look in the recorder and not in the journal.
    if (status == ProgressionStatus::Start) journal->push_back("progress start " + std::string(name));
  }
  std::shared_ptr<Journal> journal;
};

// Runs a whole game and keeps one ordered journal of what happens in it. Analytics events arrive
// through JournalAnalytics, and the game's own moments through the subscriptions Listen makes as
// scenes load. Tests compare the journal as a whole, so the order of entries matters as much as
// their presence.
class LevelFlowTest : public ::testing::Test {
 protected:
  // A fresh game of `edition` started by hand, stepped to its main menu.
  void Start(const std::string& edition = "tavolin", int level = 1) {
    TestGameOptions options;
    options.edition = edition;
    // The new TestGame is built before the assignment lets go of the old one. A test that starts a
    // second game must therefore reset `harness` first, or two games would exist at once.
    harness = std::make_unique<TestGame>(options);
    Launch(level);
  }
  // With level 0 the saved progress is left as it stands, which is what Relaunch needs. Any level
  // above 0 overwrites it once the assets are in.
  void Launch(int level = 0) {
    Engine::Screen::State().SetSize(1080, 1920);
    auto recording = std::make_unique<JournalAnalytics>(journal);
    // The raw pointer is taken before the move empties `recording`. From then on the game owns the
    // recorder, so `analytics` is good only until that game ends and is renewed by the next
    // Launch.
    analytics = recording.get();
    game().InstallModule<Engine::Services::AnalyticsService>(std::move(recording));
    // Hooked before the game starts, so that no scene can load unheard. Listen depends on this to
    // subscribe before the level's first events.
    sceneHook = game().Scenes().loaded.Subscribe(listener, [this](Engine::Scene& scene, bool) { Listen(scene); });
    Scenes::StartGame(game());
    if (level > 0) Asset<Levels::LevelProgress>("LevelProgress").SetCurrentLevel(level);
    // A failed ASSERT in a helper returns from the helper only; the calling test runs on. The
    // first failure reported is the one to read.
    ASSERT_TRUE(harness->StepUntil([&] { return IsLoaded(Menu()); }, 600));
    harness->StepFrames(2);
    // Whatever start-up and the menu sent is dropped here, so a test's expected journal begins
    // with its first tap.
    journal->clear();
  }
  void Relaunch() {
    // The connections point at objects of the running game, so they are let go before the restart
    // replaces those objects. Launch then hooks the new scenes.
    listened.clear();
    harness->Restart();
    Launch();
  }
  std::string Menu() const {
    return game().Options().edition == "palomir" ? "mainMenuPalomir" : "mainMenuTavolin";
  }

  // Every level moment into the journal, from the scenes as they load.
  void Listen(Engine::Scene& scene) {
    if (scene.Name() == "game") {
      auto& controller = Controller();
      listened.push_back(controller.LevelStart.Subscribe(listener, [this] { Note("LevelStart"); }));
      listened.push_back(controller.LevelRestart.Subscribe(listener, [this] {
        // The count of kinds is read at the moment of the event. An entry of "LevelRestart with 0
        // kinds" thus shows that the old toys had already left the pool when the restart was
        // announced.
        Note("LevelRestart with " + std::to_string(Toys::ToyPool::Instance()->ToyCount()) + " kinds");
      }));
      listened.push_back(controller.OnToysSpawned.Subscribe(listener, [this] { Note("OnToysSpawned"); }));
      listened.push_back(Timer().TimeChanged.Subscribe(listener, [this](int left) {
        // A tick is exactly one below the value before it. Starting from 0, a change to 130 is
        // noted, the following 129 and 128 are not, and a jump back up to 130 is noted again. A
        // set that happens to land one below the last value is taken for a tick.
        if (left != lastCount - 1) Note("count " + std::to_string(left));  // a set, not a tick
        lastCount = left;
      }));
    }
    // The check on the scene's name keeps the blocker from being subscribed again whenever some
    // other scene loads while it exists, which would double its entries.
    if (auto* blocker = Blocker(); blocker && scene.Name().ends_with("GameUI")) {
      listened.push_back(blocker->PopupShownStart.Subscribe(listener, [this] { Note("blocker on"); }));
      listened.push_back(blocker->OnPopupHide.Subscribe(listener, [this] { Note("blocker off"); }));
    }
  }
  void Note(const std::string& what) { journal->push_back(what); }
  // The journal from the first entry that starts with `from`.
  Journal JournalFrom(const std::string& from) const {
    auto it = std::find_if(journal->begin(), journal->end(), [&](const auto& entry) { return entry.starts_with(from); });
    // When nothing matches, `it` is the end and the result is an empty journal, so a comparison
    // fails with a readable difference.
    return Journal(it, journal->end());
  }

  Engine::Game& game() const { return harness->game(); }
  template <typename T>
  T& Asset(const char* name) {
    return game().Assets().Get<T>(name);
  }
  bool IsLoaded(const std::string& scene) const { return game().Scenes().FindByName(scene) != nullptr; }
  Levels::GameplayManager& Controller() { return *Levels::GameplayManager::Instance(); }
  Levels::LevelTimeManager& Timer() { return *Levels::LevelTimeManager::Instance(); }
  UI::PopupController* Blocker() {
    auto* manager = UI::PopupManager::Instance();
    // Null until a PopupManager exists, as while scenes are still loading. Callers have to check
    // before they use it.
    return manager ? manager->GetPopupController(&Asset<UI::Popup>("DisableTouchPanel")) : nullptr;
  }
  bool IsOpen(const char* popup) {
    auto* manager = UI::PopupManager::Instance();
    auto* controller = manager ? manager->GetPopupController(&Asset<UI::Popup>(popup)) : nullptr;
    // A popup counts as open by its canvas being enabled. A missing manager or controller reads as
    // closed, so an EXPECT_FALSE on this also passes when the popup does not exist.
    return controller && controller->Owner().Get<Engine::Widgets::Canvas>()->IsEnabled();
  }
  // Also false when there is no blocker at all, so "not blocked" alone does not show that a level
  // is ready.
  bool IsBlocked() { return Blocker() && Blocker()->Owner().Get<Engine::Widgets::Canvas>()->IsEnabled(); }

  // The menu's play, through the booster popup when one opens, to the level's toys.
  void Play() {
    ASSERT_TRUE(harness->Tap("PlayButton"));
    harness->StepSeconds(0.3);
    // The booster popup is optional here, so one helper serves levels with and without it. Tests
    // that must act between this tap and the arrival of the toys do these steps by hand instead.
    if (IsOpen("PowerUpChoicePopupPreGame")) {
      ASSERT_TRUE(harness->Tap("PowerUpChoicePopupPreGamePlay"));
    }
    ASSERT_TRUE(harness->StepUntil([&] { return Levels::GameplayManager::InstanceExists(); }, 120));
    WaitForToys();
  }
  void WaitForToys() {
    // Both halves are needed. Before the blocker is first shown the screen already counts as
    // unblocked, and toys can lie on the board while a booster still holds the blocker.
    ASSERT_TRUE(harness->StepUntil([&] { return !IsBlocked() && LiveToys() > 0; }, 900));
  }

  int LiveToys() { return BoardTaps::LiveToys(); }
  int RackCount() { return BoardTaps::RackCount(); }
  bool TapToy(Engine::SceneObject& toy) { return BoardTaps::TapToy(*harness, toy); }
  bool SendOne(const std::string& toyId) { return BoardTaps::SendOne(*harness, toyId); }
  void ClearTheBoard() { BoardTaps::ClearTheBoard(*harness); }

  // Pausing has two parts, the flag and the time scale, and they can disagree: a scale of 0
  // without the flag is not a pause here.
  bool IsPaused() { return Levels::LevelTimeManager::IsGamePaused() && Engine::Time::Scale() == 0; }

  int Sent(const std::string& name) const {
    int count = 0;
    // Counts from the latest Launch only, since each launch installs a fresh recorder. Clearing
    // the journal does not affect it.
    for (const auto& event : analytics->designEvents) count += event.name == name ? 1 : 0;
    return count;
  }

  // Declared first, so it is destroyed last: the connections and the listener below go while the
  // game they are tied to still exists.
  std::unique_ptr<TestGame> harness;
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
  JournalAnalytics* analytics = nullptr;
  int lastCount = 0;  // the countdown's ticks stay out of the journal
  Engine::Object listener;
  Engine::Connection sceneHook;
  std::vector<Engine::Connection> listened;
};

TEST_F(LevelFlowTest, LevelOneLaysOutTheTutorialWithoutCountdownStartEventOrBanner) {
  Start("tavolin", 1);
  Play();
  // The magnet hand-off, the first to hear OnToysSpawned, lifts the blocker.
  EXPECT_EQ(*journal, (Journal{"event click_play_button", "LevelStart", "blocker on", "blocker off", "OnToysSpawned"}));
  EXPECT_EQ(LiveToys(), 9);
  EXPECT_TRUE(analytics->progressionEvents.empty());
  EXPECT_FALSE(Ads::AdsManager::Instance()->isBannerShowed());
  // The countdown stands at 0 on this level, so the wait shows two things: nothing starts it
  // later, and a time of 0 is not taken for a time that ran out.
  harness->StepSeconds(5);
  EXPECT_EQ(Timer().LevelTime(), 0);
  EXPECT_FALSE(IsOpen("TimeIsUpPopup"));
}

}  // namespace
}  // namespace Vessik::Testing

namespace Vessik::Testing {
namespace {

TEST_F(LevelFlowTest, ANormalLevelSendsItsStartSetsTheCountdownFromTheRankAndShowsTheBanner) {
  Start("tavolin", 5);
  // Read before Play, because starting the level is what costs the life.
  int lives = Asset<Economy::Resource>("Lives").Amount();
  Play();
  // The toys come a second of game time after the spawn; the blocker goes
  // with the magnet hand-off and again with the spawn's own completion.
  EXPECT_EQ(*journal, (Journal{"event click_play_button", "LevelStart", "blocker on", "event play_level005",
                               "progress start level_005", "count 130", "blocker off", "OnToysSpawned", "blocker off"}));
  EXPECT_EQ(LiveToys(), 9 * 3);
  EXPECT_EQ(Asset<Economy::Resource>("Lives").Amount(), lives - 1);
  EXPECT_TRUE(Ads::AdsManager::Instance()->isBannerShowed());
  const auto& played = Engine::Audio::AudioOutput::Current().Played();
  EXPECT_EQ(std::count_if(played.begin(), played.end(), [](const auto& sound) { return sound.clip == "ToySpawnerSound"; }), 1);
  EXPECT_TRUE(harness->logs().Contains(Engine::LogLevel::Info, "PlayToySpawnerSound"));
  int left = Timer().LevelTime();
  // The extra 0.05 s lets the third tick land despite frame rounding, while staying well short of
  // a fourth second.
  harness->StepSeconds(3.05);
  EXPECT_EQ(Timer().LevelTime(), left - 3);
}

TEST_F(LevelFlowTest, ALevelStartResetsAndSavesEachStarCounterOnce) {
  // Level 1 takes the tutorial's way in and level 5 the normal one. Both have to reset the
  // counters, and neither may do it twice.
  for (int level : {1, 5}) {
    SCOPED_TRACE(level);
    harness.reset();  // one game at a time
    Start("tavolin", level);
    std::map<std::string, int> sets;  // every set saves its asset
    for (const char* name : {"LevelStars", "OpponentStars"}) {
      // Set to 7 before subscribing, so that the reset to 0 is a real change and this set is not
      // counted itself.
      Asset<Economy::Resource>(name).SetAmount(7);
      listened.push_back(Asset<Economy::Resource>(name).ValueChanged.Subscribe(listener, [&sets, name](int amount) {
        EXPECT_EQ(amount, 0);
        ++sets[name];
      }));
    }
    Play();
    EXPECT_EQ(sets, (std::map<std::string, int>{{"LevelStars", 1}, {"OpponentStars", 1}}));
    // The handlers hold a reference to `sets`, which ends with this pass of the loop, so they must
    // be gone before it.
    listened.clear();
  }
}

TEST_F(LevelFlowTest, PalomirSpreadsANormalLevelOverItsColourGroups) {
  Start("palomir", 5);
  Play();
  // 21 toys, where the Tavolin edition lays out 27 at the same level 5.
  EXPECT_EQ(LiveToys(), 7 * 3);
  EXPECT_GT(Timer().LevelTime(), 100);
  EXPECT_EQ(Sent("play_level005"), 1);
}

TEST_F(LevelFlowTest, ABoardSavedOnLosingFocusIsResumedIntoPlayAreaAndRack) {
  Start("tavolin", 5);
  Play();
  std::string kind = Toys::ToyPool::Instance()->Kinds().front().first;
  ASSERT_TRUE(SendOne(kind));
  // Gives the sent toy time to reach the rack, so that the save has something in both the play
  // area and the rack.
  harness->StepSeconds(1);
  ASSERT_EQ(RackCount(), 1);
  harness->LoseFocus();
  // Toys and seconds are read after the focus is lost, with no frame stepped in between, so they
  // match what was saved.
  int toys = LiveToys();
  int left = Timer().LevelTime();
  ASSERT_TRUE(Asset<Core::SaveDataLogger>("SaveDataLogger").HaveSavedObjectData());

  Relaunch();
  // Read after the relaunch and before Play. The later check for the same amount shows that
  // resuming costs no life, unlike a fresh start of this level.
  int lives = Asset<Economy::Resource>("Lives").Amount();
  Play();
  // The sequence is that of a fresh start. Only the count differs: the saved seconds instead of
  // 130.
  EXPECT_EQ(*journal, (Journal{"event click_play_button", "LevelStart", "blocker on", "event play_level005",
                               "progress start level_005", "count " + std::to_string(left), "blocker off",
                               "OnToysSpawned", "blocker off"}));
  EXPECT_FALSE(Asset<Core::SaveDataLogger>("SaveDataLogger").HaveSavedObjectData());
  ASSERT_TRUE(harness->StepUntil([&] { return LiveToys() == toys && RackCount() == 1; }));
  EXPECT_EQ(Asset<Economy::Resource>("Lives").Amount(), lives);
  EXPECT_TRUE(Ads::AdsManager::Instance()->isBannerShowed());
}

TEST_F(LevelFlowTest, ASavedBoardWithNothingToPlayIsNotResumed) {
  Start("tavolin", 5);
  Asset<Core::SaveDataLogger>("SaveDataLogger").SetHaveSavedObjectData(true);  // its lists are empty
  // 30 is far below what a fresh level 5 gets, so a time above 100 afterwards can only come from a
  // new countdown and not from the saved one.
  Asset<::Vessik::Data::LevelTimeLogger>("LevelTimeLogger").SetTime(30);
  Play();
  EXPECT_EQ(LiveToys(), 9 * 3);
  EXPECT_GT(Timer().LevelTime(), 100);
  EXPECT_TRUE(harness->logs().Contains(Engine::LogLevel::Warning, "the saved board has no toys and 30 s left"));
}

TEST_F(LevelFlowTest, RestartLevelTakesALifeAndTheBoosterPopupsPlayRestartsInItsOrder) {
  Start("tavolin", 5);
  Play();
  ASSERT_TRUE(SendOne(Toys::ToyPool::Instance()->Kinds().front().first));
  harness->StepSeconds(0.5);
  int lives = Asset<Economy::Resource>("Lives").Amount();
  journal->clear();

  Controller().RestartLevel();
  // The life goes as soon as the restart is asked for, before the popup's play is tapped. The game
  // is paused in the same call.
  EXPECT_EQ(Asset<Economy::Resource>("Lives").Amount(), lives - 1);
  EXPECT_TRUE(IsPaused());
  harness->StepSeconds(0.3);
  ASSERT_TRUE(IsOpen("PowerUpChoicePopupInGame"));
  EXPECT_TRUE(harness->Tap("PowerUpChoicePopupInGamePlay"));
  EXPECT_FALSE(IsPaused());
  WaitForToys();
  // The old toys are gone before LevelStart, and the restart event follows the start events. There
  // is no click_play_button, since the menu's button is not involved.
  EXPECT_EQ(*journal, (Journal{"LevelRestart with 0 kinds", "blocker on", "LevelStart", "event play_level005",
                               "progress start level_005", "count 130", "event restart_level005", "blocker off",
                               "OnToysSpawned", "blocker off"}));
  EXPECT_FALSE(IsOpen("PowerUpChoicePopupInGame"));
  EXPECT_EQ(LiveToys(), 9 * 3);
  EXPECT_EQ(RackCount(), 0) << "the old rack goes with the old toys";
}

TEST_F(LevelFlowTest, RestartLevelWithoutALifeOpensTheOutOfLivesPopupWhoseRefusalLeavesForTheMenu) {
  Start("tavolin", 5);
  Play();
  Asset<Economy::FreeLifeLog>("FreeLifeLog").SetLastLifeConsumedDateTime(Engine::Clock::NowUtc());
  Asset<Economy::Resource>("Lives").SetAmount(0);
  // Raised by hand so that the check after leaving means something: the flag has to be cleared on
  // the way to the menu.
  Asset<Core::SaveDataLogger>("SaveDataLogger").SetHaveSavedObjectData(true);
  journal->clear();

  Controller().RestartLevel();
  harness->StepSeconds(0.3);
  EXPECT_TRUE(IsOpen("LifePopupExtended"));
  EXPECT_FALSE(IsOpen("PowerUpChoicePopupInGame"));
  EXPECT_TRUE(IsPaused());
  // Without a life nothing of a restart happens: no LevelRestart, no blocker and no analytics
  // event.
  EXPECT_TRUE(journal->empty());

  EXPECT_TRUE(harness->Tap("LifePopupExtendedClose"));
  ASSERT_TRUE(harness->StepUntil([&] { return IsLoaded("mainMenuTavolin") && !IsLoaded("game"); }));
  EXPECT_FALSE(IsPaused());
  EXPECT_FALSE(Asset<Core::SaveDataLogger>("SaveDataLogger").HaveSavedObjectData());
  EXPECT_FALSE(Ads::AdsManager::Instance()->isBannerShowed());
}

// Stands in for the magnet: it does its work for a second, then lifts the blocker and goes.
class MagnetStandIn : public Engine::Component {
 public:
  void OnStart() override {
    After(1, [this] {
      // Whoever stands in for the magnet has to hide the blocker itself, or the level would stay
      // blocked. Destroying the owner comes last because the callback belongs to this component.
      if (auto* popups = UI::PopupManager::Instance()) popups->Hide(popups->disableTouchPanel.Get());
      Engine::Destroy(Owner());
    });
  }
};

TEST_F(LevelFlowTest, TheBlockerStaysForTheExtraTimeAnimationAndThenTheMagnet) {
  Start("tavolin", 6);
  auto& extraTime = Asset<Economy::PowerUp>("ExtraTimePowerUp");
  auto& magnet = Asset<Economy::PowerUp>("MagnetPowerUp");
  extraTime.SetIsInUse(true);
  magnet.SetIsInUse(true);
  // Play is not used here. It would wait until the blocker lifts, which is past everything this
  // test looks at.
  ASSERT_TRUE(harness->Tap("PlayButton"));
  harness->StepSeconds(0.3);
  ASSERT_TRUE(harness->Tap("PowerUpChoicePopupPreGamePlay"));
  ASSERT_TRUE(harness->StepUntil([&] { return Levels::GameplayManager::InstanceExists(); }, 120));
  auto& magnetTemplate = Engine::SceneObject::CreateTemplate("Magnet");
  magnetTemplate.Add<MagnetStandIn>();
  // The swap has to fall after the controller exists and before the toys are out, as the
  // controller places whatever `magnet` points to at the hand-off.
  Controller().magnet = &magnetTemplate;
  int animations = 0;
  auto heard = Timer().ExtraTimePowerUpAnimStart.Subscribe(listener, [&] { ++animations; });
  ASSERT_TRUE(harness->StepUntil([&] { return LiveToys() > 0 && animations == 1; }, 900));
  int left = Timer().LevelTime();
  harness->StepSeconds(1);
  EXPECT_TRUE(IsBlocked());
  EXPECT_EQ(Sent("use_time_boost"), 1);
  EXPECT_FALSE(extraTime.PowerUpCountDecrease());
  // One second into the animation the magnet has not been placed, so the two boosters run one
  // after the other and not together.
  EXPECT_EQ(Engine::FindNamed("Magnet(Clone)"), nullptr);

  // The animation's end: the seconds, then the magnet.
  ASSERT_TRUE(harness->StepUntil([&] { return Engine::FindNamed("Magnet(Clone)") != nullptr; }, 300));
  // The countdown may tick between the two reads, so up to 3 s less than the full gain is
  // accepted.
  EXPECT_GE(Timer().LevelTime(), left + extraTime.IterationCount() - 3);
  EXPECT_TRUE(IsBlocked());
  EXPECT_FALSE(magnet.PowerUpCountDecrease());
  ASSERT_TRUE(harness->StepUntil([&] { return !IsBlocked(); }, 120));
  EXPECT_EQ(Engine::FindNamed("Magnet(Clone)"), nullptr);
}

TEST_F(LevelFlowTest, WithTheMagnetChosenTheStartPullsItsKindsOntoTheTwoPointsThenLiftsTheBlocker) {
  Start("tavolin", 6);
  auto& magnet = Asset<Economy::PowerUp>("MagnetPowerUp");
  // With two in stock, one is left after this level. That is why the booster is still expected to
  // be in use at the end.
  magnet.SetCount(2);
  magnet.SetIsInUse(true);
  ASSERT_TRUE(harness->Tap("PlayButton"));
  harness->StepSeconds(0.3);
  ASSERT_TRUE(harness->Tap("PowerUpChoicePopupPreGamePlay"));
  int kindsAtStart = 0;
  std::set<std::string> pulled;  // kinds seen on the magnet
  bool blockedWhilePulling = true;
  // The condition doubles as a probe on each check. It takes the number of kinds when the clone is
  // first seen, collects every kind hung on it, and ends only once a magnet has been seen and has
  // gone again.
  ASSERT_TRUE(harness->StepUntil([&] {
    auto* placed = Engine::FindNamed("Magnet(Clone)");
    if (placed && kindsAtStart == 0) kindsAtStart = Toys::ToyPool::Instance()->ToyCount();
    if (placed) {
      for (auto* child : placed->transform().Children()) {
        if (auto* toy = child->Owner().Get<Toys::Toy>()) pulled.insert(toy->Metadata()->ToyId());
      }
      // `&=` makes one unblocked look stick, so a gap in the blocking is not hidden by later
      // frames.
      blockedWhilePulling &= IsBlocked();
    }
    return kindsAtStart > 0 && !placed;
  }, 1200));
  int iterations = magnet.IterationCount();
  EXPECT_EQ(static_cast<int>(pulled.size()), iterations);
  EXPECT_TRUE(blockedWhilePulling);
  EXPECT_TRUE(harness->StepUntil([&] { return !IsBlocked(); }, 60));
  // Each iteration takes one whole kind out of the pool. With 9 kinds and 2 iterations, for
  // example, 7 would remain, and the pulled ones can no longer be looked up.
  EXPECT_EQ(Toys::ToyPool::Instance()->ToyCount(), kindsAtStart - iterations);
  for (const auto& kind : pulled) {
    Toys::ToyPool::ToyList left;
    EXPECT_FALSE(Toys::ToyPool::Instance()->TryGetToyTransforms(kind, left)) << kind;
  }
  EXPECT_EQ(Sent("use_magnet"), 1);
  EXPECT_TRUE(magnet.IsInUse()) << "stock is left: still chosen for the next level";
  EXPECT_EQ(JournalFrom("OnToysSpawned"), (Journal{"OnToysSpawned", "event use_magnet", "blocker off"}));
}

TEST_F(LevelFlowTest, AMagnetWithNothingToPlaceLetsTheBoardGo) {
  Start("tavolin", 6);
  Asset<Economy::PowerUp>("MagnetPowerUp").SetIsInUse(true);
  ASSERT_TRUE(harness->Tap("PlayButton"));
  harness->StepSeconds(0.3);
  ASSERT_TRUE(harness->Tap("PowerUpChoicePopupPreGamePlay"));
  ASSERT_TRUE(harness->StepUntil([&] { return Levels::GameplayManager::InstanceExists(); }, 120));
  // Emptied once the controller exists but before the hand-off. That WaitForToys then returns is
  // the main check: with no magnet to lift the blocker, the level has to do it itself.
  Controller().magnet.Reset();
  WaitForToys();
  EXPECT_FALSE(IsBlocked());
  EXPECT_TRUE(harness->logs().Contains(Engine::LogLevel::Warning, "the magnet booster has no magnet to place"));
}

// The toy the tutorial hand taps over: its x, and its y within the tap's reach.
Engine::SceneObject* UnderTheHand(const Tavolin::TavolinTutorialImageController& hand) {
  glm::vec2 at = static_cast<const Engine::Widgets::RectTransform&>(hand.transform()).AnchoredPosition();
  for (const auto& [id, toys] : Toys::ToyPool::Instance()->Kinds()) {
    for (const auto& toy : toys) {
      // Skips entries whose object is gone and toys already sent to a slot, since the hand should
      // point only at what can still be tapped.
      if (!toy || toy->Get<Tavolin::ToyPicker>()->isInSlot) continue;
      glm::vec2 seen = hand.GetAnchoredPosition(toy->transform().Position());
      float below = seen.y - at.y;
      // The window is lopsided, reaching 40 below the hand and 100 above it. With the hand at
      // (100, 200), a toy seen at (130, 290) matches, while one at (130, 150) does not. If several
      // fit, the first in the pool's order is returned.
      if (std::abs(seen.x - at.x) < 40 && below > -40 && below < 100) return toy.Get();
    }
  }
  return nullptr;
}

TEST_F(LevelFlowTest, TheTutorialHandOnLevelOnePointsAtTheKindBegunAndNeverShowsOnLevelTwo) {
  Start("tavolin", 1);
  Play();
  auto& hand = *Engine::FindNamed("TutorialHand")->Get<Tavolin::TavolinTutorialImageController>();
  auto& canvas = *Engine::FindNamed("TutorialHandCanvas")->Get<Engine::Widgets::Canvas>();
  ASSERT_TRUE(harness->StepUntil([&] { return canvas.IsEnabled(); }, 120));
  harness->StepSeconds(1);
  Engine::SceneObject* pointed = UnderTheHand(hand);
  ASSERT_TRUE(pointed);
  std::string begun = pointed->Get<Toys::Toy>()->Metadata()->ToyId();
  // Once a toy of a kind has been sent, the hand has to stay with that kind while toys of it
  // remain, so its choice is checked after the first and again after the second.
  for (int sent = 1; sent <= 2; ++sent) {
    ASSERT_TRUE(SendOne(begun));
    EXPECT_FALSE(canvas.IsEnabled()) << "hidden while the sent toy lands";
    harness->StepSeconds(0.7);
    ASSERT_TRUE(canvas.IsEnabled());
    pointed = UnderTheHand(hand);
    ASSERT_TRUE(pointed) << sent;
    EXPECT_EQ(pointed->Get<Toys::Toy>()->Metadata()->ToyId(), begun) << sent;
    EXPECT_FALSE(pointed->Get<Tavolin::ToyPicker>()->isInSlot);
  }

  listened.clear();
  harness.reset();
  Start("tavolin", 2);
  Play();
  // The same action that brings the hand back on level 1. Here its canvas exists and has to stay
  // disabled.
  ASSERT_TRUE(SendOne(Toys::ToyPool::Instance()->Kinds().front().first));
  harness->StepSeconds(2);
  EXPECT_FALSE(Engine::FindNamed("TutorialHandCanvas")->Get<Engine::Widgets::Canvas>()->IsEnabled());
}

TEST_F(LevelFlowTest, ALongWaitAfterTheClearedBoardNeverTimesOutOrFailsTheLevel) {
  Start("tavolin", 2);
  Play();
  // Failures and rank are read before the board is cleared, so anything the long wait changed
  // would show against them.
  auto& rank = Asset<Levels::SkillRank>("SkillRank");
  int failures = rank.RemainFailure();
  int rankBefore = rank.RankPoint();
  ClearTheBoard();
  int left = Timer().LevelTime();
  ASSERT_GT(left, 0);
  harness->StepSeconds(300);
  EXPECT_EQ(Timer().LevelTime(), left);
  EXPECT_FALSE(Levels::LevelTimeManager::IsTimeFinished());
  EXPECT_FALSE(IsOpen("TimeIsUpPopup"));
  EXPECT_EQ(rank.RemainFailure(), failures);
  EXPECT_EQ(rank.RankPoint(), rankBefore);
  EXPECT_EQ(Sent("fail_level002:time_is_up"), 0);
  // Both reads of the win give the seconds at the win.
  ASSERT_EQ(Sent("complete_level002"), 1);
  // The count of 1 asserted above guarantees that this loop compares something.
  for (const auto& event : analytics->designEvents) {
    if (event.name == "complete_level002") {
      EXPECT_EQ(event.value, static_cast<float>(left));
    }
  }
  EXPECT_TRUE(harness->logs().Contains(Engine::LogLevel::Info, "IncreaseRank: " + std::to_string(left) + " # 0"));
}

// The registry woken after the controller: its object comes alive only once
// the game scene has loaded.
TEST_F(LevelFlowTest, TheClearedBoardIsHeardWhenTheRegistryWakesAfterTheController) {
  TestGameOptions options;
  // The start is done by hand because the scene table must be changed before the first scene
  // loads. No JournalAnalytics is installed, so `analytics` stays null and Sent must not be called
  // in this test, and the journal stays empty.
  harness = std::make_unique<TestGame>(options);
  auto table = Scenes::SceneTable();
  for (auto& scene : table) {
    if (scene.name != "game") continue;
    scene.build = [](Engine::Scene& built) {
      // The normal scene is built first and only the pool's root is then switched off, so it wakes
      // in the loaded handler below, after the controller.
      Scenes::BuildGame(built);
      built.FindRoot("ToyPool")->SetActive(false);
    };
  }
  auto late = game().Scenes().loaded.Subscribe(listener, [](Engine::Scene& scene, bool) {
    if (scene.Name() == "game") scene.FindRoot("ToyPool")->SetActive(true);
  });
  Engine::Screen::State().SetSize(1080, 1920);
  game().LoadAssets();
  game().Scenes().SetTable(table);
  game().Scenes().Load(Scenes::FirstScene);
  ASSERT_TRUE(harness->StepUntil([&] { return IsLoaded("mainMenuTavolin"); }, 600));
  Asset<Levels::LevelProgress>("LevelProgress").SetCurrentLevel(2);
  harness->StepFrames(2);
  Play();
  ClearTheBoard();
  int left = Timer().LevelTime();
  harness->StepSeconds(5);
  // If the controller had missed the late registry, the cleared board would go unheard and the
  // countdown would have run on for these 5 seconds.
  EXPECT_EQ(Timer().LevelTime(), left);
  EXPECT_TRUE(Timer().IsCountdownStopped());
}

TEST_F(LevelFlowTest, ALevelStartedWithTheTimeScaleLeftAtZeroRunsAtFullSpeed) {
  Start("tavolin", 5);
  // Set after Start, so the level has to restore the scale itself. Left at 0, the countdown would
  // stand still and the last check would fail.
  Engine::Time::SetScale(0);  // as a popup of the menu left it, without the pause flag
  Play();
  EXPECT_EQ(Engine::Time::Scale(), 1.0f);
  EXPECT_FALSE(Levels::LevelTimeManager::IsGamePaused());
  int left = Timer().LevelTime();
  harness->StepSeconds(2.05);
  EXPECT_EQ(Timer().LevelTime(), left - 2);
}

}  // namespace
}  // namespace Vessik::Testing
