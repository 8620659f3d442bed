// A won level as a player plays it: the board cleared by taps, the payout,
// the piggy-bank animation, the claim-stars popup with its video, the toy
// showcase with the unlocked toys, the piggy-bank offer and the chests, and
// the booster popup into the next level; the Palomir mascot's victory.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "board/ToyHolder.h"
#include "board/ToyPicker.h"
#include "board/ToyPool.h"
#include "economy/AdsManager.h"
#include "economy/Chest.h"
#include "economy/ComboManager.h"
#include "economy/Resource.h"
#include "foundation/SaveDataLogger.h"
#include "level/GameplayManager.h"
#include "platform/audio/AudioOutput.h"
#include "level/LevelProgress.h"
#include "level/LevelTimeManager.h"
#include "level/PiggyBankShowedLevels.h"
#include "level/SceneLoader.h"
#include "level/ShowPiggyBankLevelData.h"
#include "level/ShowcaseController.h"
#include "level/SkillRank.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Game.h"
#include "platform/engine/SceneSearch.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/input/PlayerInput.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/SandboxAdSettings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/SkeletonAnimation.h"
#include "scenes/GameSetup.h"
#include "social/RateUs.h"
#include "scenes/Interface.h"
#include "BoardTaps.h"
#include "support/TestGame.h"
#include "ui/ClaimMultipleStars.h"
#include "ui/ClaimStarMultiplierBarManager.h"
#include "ui/PopupController.h"
#include "ui/PopupManager.h"
#include "ui/UIAnimation.h"

namespace Vessik::Testing {
namespace {

using Journal = std::vector<std::string>;

// Plays levels to a win by taps and checks the order, the amounts and the timing of what follows.
// Start brings up a game at its menu, Play leads through the booster popup to the toys, WinWith
// clears the board with a chosen time left and ToClaimPopup goes on to the claim popup; they build
// on one another in that order. Assets and singletons belong to the running game, so a reference
// taken from them must not be used after another Start. Tests record events through connections
// kept in heard, which Start empties before it drops the old game.
class WinFlowTest : public ::testing::Test {
 protected:
  // A fresh game of `edition` at `level`, at its main menu, with videos
  // that always load and play to their end in 2 s.
  void Start(const std::string& edition, int level) {
    TestGameOptions options;
    options.edition = edition;
    heard.clear();
    // Assigning the new game directly would build it while the old one still stands, because the
    // right side is made before the old pointer is released.
    harness.reset();  // one game at a time
    harness = std::make_unique<TestGame>(options);
    Engine::Screen::State().SetSize(1080, 1920);
    auto recording = std::make_unique<Engine::Services::RecordingAnalytics>();
    // The raw pointer is taken before the move hands the recorder over to the game. It is good for
    // as long as that game keeps the module.
    analytics = recording.get();
    game().InstallModule<Engine::Services::AnalyticsService>(std::move(recording));
    Scenes::StartGame(game());
    auto& ads = Asset<Engine::Services::SandboxAdSettings>("SandboxAdSettings");
    ads.fillRate = 1;
    ads.showSeconds = 2;
    // The level is set before the steps that wait for the menu, so the menu is looked at with this
    // level in place.
    Asset<Levels::LevelProgress>("LevelProgress").SetCurrentLevel(level);
    // A fatal assertion leaves just this helper, not the test that called it, so after a failure
    // here later checks may fail as a consequence.
    ASSERT_TRUE(harness->StepUntil([&] { return game().Scenes().FindByName(Menu()) != nullptr; }, 600));
    harness->StepFrames(2);
  }
  std::string Menu() const { return game().Options().edition == "palomir" ? "mainMenuPalomir" : "mainMenuTavolin"; }

  Engine::Game& game() const { return harness->game(); }
  template <typename T>
  T& Asset(const char* name) {
    return game().Assets().Get<T>(name);
  }
  Levels::GameplayManager& Controller() { return *Levels::GameplayManager::Instance(); }
  Levels::LevelTimeManager& Timer() { return *Levels::LevelTimeManager::Instance(); }
  int Level() { return Asset<Levels::LevelProgress>("LevelProgress").CurrentLevel(); }
  // Null when there is no popup manager yet. StandIn also takes null to mean that the key has no
  // popup.
  UI::PopupController* Popup(const char* key) {
    auto* manager = UI::PopupManager::Instance();
    return manager ? manager->GetPopupController(&Asset<UI::Popup>(key)) : nullptr;
  }
  // Open means that the popup's canvas is enabled. A popup that does not exist counts as closed,
  // so a check that one stayed shut says something just when the popup is there;
  // AddInLevelBoosterPopup sees to that for the keys the win opens later.
  bool IsOpen(const char* key) {
    auto* popup = Popup(key);
    return popup && popup->Owner().Get<Engine::Widgets::Canvas>()->IsEnabled();
  }
  int SortingOrder(const char* key) { return Popup(key)->Owner().Get<Engine::Widgets::Canvas>()->SortingOrder(); }
  // Both the level's pause flag and the stopped time scale must agree, so a half-made or
  // half-lifted pause does not pass as paused.
  bool IsPaused() { return Levels::LevelTimeManager::IsGamePaused() && Engine::Time::Scale() == 0; }
  int Sent(const std::string& name) const {
    int count = 0;
    for (const auto& event : analytics->designEvents) count += event.name == name ? 1 : 0;
    return count;
  }
  // Gives the first value sent under the name. An event never sent gives nullopt, which compares
  // unequal to an expected number and fails the check plainly.
  std::optional<float> ValueSent(const std::string& name) const {
    for (const auto& event : analytics->designEvents) {
      if (event.name == name) return event.value;
    }
    return std::nullopt;
  }
  // Stars in flight are counted as children of the animations' parent transform, so the number
  // covers whatever flies there, combo stars included.
  int FlyingStars() {
    auto* flights = UI::Animations::UIAnimation::Instance();
    return flights ? static_cast<int>(flights->animationParent->ChildCount()) : 0;
  }
  // The stars the win sends off from the timer, beside the last merge's
  // combo stars still in flight: counted around the level controller's
  // handling of the cleared board, heard before this.
  void HearTimerStars() {
    // With three combo stars in flight, LevelEnd sets the count to -3; if eight fly once the
    // controller has handled the cleared board, the second handler adds 8 and leaves 5. The order
    // rests on the controller having subscribed to PoolFinished earlier, so call this once the
    // level is up.
    heard.push_back(Controller().LevelEnd.Subscribe(listener, [this] { timerStars = -FlyingStars(); }));
    heard.push_back(Toys::ToyPool::Instance()->PoolFinished.Subscribe(listener, [this] { timerStars += FlyingStars(); }));
  }

  // The menu's play, through the booster popup, to the level's toys.
  void Play() {
    ASSERT_TRUE(harness->Tap("PlayButton"));
    harness->StepSeconds(0.3);
    // The popup is answered if it came up, so the same road serves a level that starts without it.
    if (IsOpen("PowerUpChoicePopupPreGame")) {
      ASSERT_TRUE(harness->Tap("PowerUpChoicePopupPreGamePlay"));
    }
    ASSERT_TRUE(harness->StepUntil([&] { return Levels::GameplayManager::InstanceExists(); }, 120));
    WaitForToys();
    AddInLevelBoosterPopup();
  }
  // The in-level booster popup and the later screens the win opens by key,
  // stood in for where the interface has none yet: a popup per key, the
  // booster's play button running its positive action.
  void AddInLevelBoosterPopup() {
    StandIn("PiggyBankPopup");
    StandIn("StarChestOpenPopup");
    StandIn("LevelChestOpenPopup");
    // StandIn gives null when the interface already has this popup; its own play button then stays
    // as it is.
    if (auto* booster = StandIn("PowerUpChoicePopupInGame")) {
      Scenes::Interface ui(*booster->Owner().OwningScene());
      booster->positiveButton = &ui.Button("PowerUpChoicePopupInGamePlay", *booster->panel, {420, 150}, {0, -400}, "Play");
    }
  }
  // Leaves a popup that already exists alone and returns null for it. Otherwise it builds one in
  // the popup manager's scene and returns a pointer that the caller does not own.
  UI::PopupController* StandIn(const char* key) {
    if (Popup(key)) return nullptr;
    auto& manager = *UI::PopupManager::Instance();
    Scenes::Interface ui(*manager.Owner().OwningScene());
    return &ui.Popup(key, Asset<UI::Popup>(key), key, manager);
  }
  void WaitForToys() {
    // Live toys alone are not enough: the DisableTouchPanel popup must be closed as well before
    // the tests begin to tap.
    ASSERT_TRUE(harness->StepUntil([&] { return !IsOpen("DisableTouchPanel") && LiveToys() > 0; }, 900));
  }
  int LiveToys() { return BoardTaps::LiveToys(); }
  bool TapToy(Engine::SceneObject& toy) { return BoardTaps::TapToy(*harness, toy); }
  bool SendOne(const std::string& toyId) { return BoardTaps::SendOne(*harness, toyId); }
  // The number handed on is how many kinds stay on the board: none for a full clear, one when the
  // last merge is to be prepared first.
  void ClearKinds(bool all) { BoardTaps::ClearKinds(*harness, all ? 0 : 1); }
  // Clears the board by taps; the last kind's merge leaves `secondsLeft`
  // on the countdown, held there by a freeze while the last toys fly.
  void WinWith(int secondsLeft) {
    // The stars are listened for before any kind is cleared, so the end of the level cannot be
    // missed.
    HearTimerStars();
    ClearKinds(false);
    // The freeze and the time are set with one kind left. Set earlier, the time could run down
    // during the other merges; without the freeze it would run on while the last three toys fly.
    Timer().SetFrozenTimeCounter(1000);
    Timer().SetLevelTime(secondsLeft);
    ClearKinds(true);
    // The last tap does not finish the board, since its toys are still on their way to the rack,
    // so the pool is waited for.
    ASSERT_TRUE(harness->StepUntil([&] { return Toys::ToyPool::Instance()->IsPoolFinished(); }, 600));
  }
  // The board cleared with `left` seconds, up to the claim popup fully shown.
  void ToClaimPopup(int left) {
    WinWith(left);
    ASSERT_TRUE(harness->StepUntil([&] { return IsOpen("ClaimStarPopup"); }, 900));
    harness->StepSeconds(0.5);
  }
  // The claim popup must be registered by now, because neither the popup nor the component found
  // in it is checked for null.
  UI::ClaimStarMultiplierBarManager& Bar() {
    return *Popup("ClaimStarPopup")->Owner().FindInChildren<UI::ClaimStarMultiplierBarManager>();
  }
  UI::ClaimMultipleStars& Multiplier() {
    return *Popup("ClaimStarPopup")->Owner().FindInChildren<UI::ClaimMultipleStars>();
  }

  // Members are destroyed from the last to the first: the connections go before the listener they
  // name, and both go before the game whose events they hang on. Keep this order.
  std::unique_ptr<TestGame> harness;
  Engine::Services::RecordingAnalytics* analytics = nullptr;
  int timerStars = 0;
  Engine::Object listener;
  std::vector<Engine::Connection> heard;
};

TEST_F(WinFlowTest, ALevelSevenWinWithFiftyNineSecondsLeftPaysOutRanksAndOpensTheClaimPopupOfLevelEight) {
  Start("tavolin", 7);
  Play();
  auto& stars = Asset<Economy::Resource>("LevelStars");
  auto& gold = Asset<Economy::Resource>("Gold");
  auto& piggy = Asset<Economy::Chest>("PiggyBank");
  auto& saved = Asset<Core::SaveDataLogger>("SaveDataLogger");
  // The win saves 50 gold, so the journal below expects the bank at 99.
  piggy.SetAmount(49);
  Journal journal;
  double wonAt = 0, paidAt = 0, offAt = 0;
  auto note = [&](const std::string& what) { journal.push_back(what); };
  heard.push_back(Controller().LevelEnd.Subscribe(listener, [&] {
    wonAt = Engine::Time::RealTimePrecise();
    note("LevelEnd");
  }));
  heard.push_back(gold.ValueChanged.Subscribe(listener, [&](int) {
    paidAt = Engine::Time::RealTimePrecise();
    note("payout: stars " + std::to_string(stars.Amount()) + ", gold " + std::to_string(gold.Amount()));
  }));
  heard.push_back(piggy.AmountChanged.Subscribe(listener, [&] { note("piggy bank " + std::to_string(piggy.Amount())); }));
  heard.push_back(Controller().WellDoneCanvasOff.Subscribe(listener, [&] {
    offAt = Engine::Time::RealTimePrecise();
    note("WellDoneCanvasOff");
  }));
  // The combo back at its start as the piggy bank shows.
  heard.push_back(Popup("PiggyBankAnimationPopup")->PopupShownStart.Subscribe(listener, [&] {
    note("piggy popup, combo " + std::to_string(Economy::ComboManager::Instance()->ComboCount()));
  }));
  heard.push_back(Popup("ClaimStarPopup")->PopupShownStart.Subscribe(listener, [&] {
    note("claim popup on level " + std::to_string(Level()));
  }));
  // The gold listener is already connected, so this reset can write a payout line of its own; the
  // journal is cleared after it and not before.
  gold.SetAmount(0);
  journal.clear();

  // WinWith is spelled out here because the saved-data flag and one more listener have to be set
  // between the other kinds and the last one.
  HearTimerStars();
  ClearKinds(false);
  // Set by hand so that there is something for the win to clear.
  saved.SetHaveSavedObjectData(true);
  Timer().SetFrozenTimeCounter(1000);
  Timer().SetLevelTime(59);
  int starsBefore = 0;
  // Taken as the level ends, so combo stars earned on the way are already in it and the payout
  // line can ask for exactly five more.
  heard.push_back(Controller().LevelEnd.Subscribe(listener, [&] { starsBefore = stars.Amount(); }));
  ClearKinds(true);
  ASSERT_TRUE(harness->StepUntil([&] { return !journal.empty(); }, 600));
  EXPECT_FALSE(saved.HaveSavedObjectData());
  EXPECT_EQ(ValueSent("complete_level007"), 59.0f);
  EXPECT_EQ(timerStars, 5);
  ASSERT_TRUE(harness->StepUntil([&] { return IsOpen("PiggyBankAnimationPopup"); }, 600));
  EXPECT_EQ(SortingOrder("PiggyBankAnimationPopup"), 99);
  ASSERT_TRUE(harness->StepUntil([&] { return IsOpen("ClaimStarPopup"); }, 900));
  EXPECT_EQ(SortingOrder("ClaimStarPopup"), 99);
  // The order is part of the promise: gold and stars are paid before the bank fills, the combo is
  // back at 1 when the piggy popup shows, and the level has already moved from 7 to 8 when the
  // claim popup starts to show.
  EXPECT_EQ(journal, (Journal{"LevelEnd", "payout: stars " + std::to_string(starsBefore + 5) + ", gold 50",
                              "piggy bank 99", "WellDoneCanvasOff", "piggy popup, combo 1",
                              "claim popup on level 8"}));
  EXPECT_GT(paidAt - wonAt, 0.42 + 0.11);  // the stars' flight, then the short wait
  EXPECT_NEAR(offAt - paidAt, 0.2, 0.02);
  EXPECT_TRUE(harness->logs().Contains(Engine::LogLevel::Info, "IncreaseRank: 59 #"));
  EXPECT_TRUE(harness->logs().Contains(Engine::LogLevel::Info, "ShowLevelEndPopups1"));
  // The banner came with the cleared board: each of its parts sounded once.
  const auto& played = Engine::Audio::AudioOutput::Current().Played();
  for (const char* clip : {"WellDoneSound", "HandSound"}) {
    EXPECT_EQ(std::count_if(played.begin(), played.end(), [&](const auto& sound) { return sound.clip == clip; }), 1)
        << clip;
  }

  // Waiting at the claim popup past the seconds left: no time-up, no fall.
  auto& rank = Asset<Levels::SkillRank>("SkillRank");
  int point = rank.RankPoint(), failures = rank.RemainFailure();
  // The freeze is lifted so that nothing but the won level itself holds the countdown. The 70
  // seconds outlast the 59 left, so a running clock would reach zero.
  Timer().SetFrozenTimeCounter(0);
  harness->StepSeconds(70);
  EXPECT_EQ(Timer().LevelTime(), 59);
  EXPECT_FALSE(IsOpen("TimeIsUpPopup"));
  EXPECT_EQ(rank.RankPoint(), point);
  EXPECT_EQ(rank.RemainFailure(), failures);
}

TEST_F(WinFlowTest, NineSecondsLeftFlyNoStarAndThePayoutFollows) {
  Start("tavolin", 7);
  Play();
  auto& gold = Asset<Economy::Resource>("Gold");
  gold.SetAmount(0);
  WinWith(9);
  EXPECT_EQ(timerStars, 0);
  // With no star in flight just the short wait of about 0.11 s remains. With stars the payout
  // would need more than 0.5 s and miss this window.
  harness->StepSeconds(0.15);
  EXPECT_EQ(gold.Amount(), 50);
}

TEST_F(WinFlowTest, ARestartWhileTheStarsFlySuppressesThePayout) {
  Start("tavolin", 7);
  Play();
  auto& gold = Asset<Economy::Resource>("Gold");
  gold.SetAmount(0);
  WinWith(59);
  // Less than the 0.42 s of the stars' flight, so the restart falls before the payout; the 2 s
  // after it are long enough for a payout left pending to show itself.
  harness->StepSeconds(0.3);
  Controller().RestartGame();
  harness->StepSeconds(2);
  EXPECT_EQ(gold.Amount(), 0);
  EXPECT_FALSE(IsOpen("PiggyBankAnimationPopup"));
  WaitForToys();
}

TEST_F(WinFlowTest, ASecondWinInTheSameScenesFillsThePiggyBankAgain) {
  Start("tavolin", 17);  // past the last unlock level, off the rate-us levels
  Play();
  auto& piggy = Asset<Economy::Chest>("PiggyBank");
  piggy.SetAmount(100);  // short of an offer
  auto* fill = Engine::FindNamed("PiggyBankAnimationPopupFill")->Get<Engine::Widgets::Image>();
  // Each win saves 50: the bank goes from 100 to 150 and then 200, and the fill from 0.1 to about
  // 0.133. The second round shows that the animation starts again in scenes that have already
  // played it.
  for (int win = 0; win < 2; ++win) {
    float before = fill->FillAmount();
    WinWith(30);
    ASSERT_TRUE(harness->StepUntil([&] { return IsOpen("PiggyBankAnimationPopup"); }, 600));
    harness->StepSeconds(3.1);  // a second's pause, two seconds of fill
    EXPECT_NEAR(fill->FillAmount(), piggy.Amount() / 1500.0f, 1e-4) << "win " << win;
    EXPECT_GT(fill->FillAmount(), before);
    // Emptied before the claim, since that is when full chests would open their popups over the
    // booster popup.
    for (const char* chest : {"StarChest", "LevelChest"}) Asset<Economy::Chest>(chest).SetAmount(0);  // no chest popup
    ASSERT_TRUE(harness->TapWhenShown("ClaimStarPopupClaim", 900));
    ASSERT_TRUE(harness->TapWhenShown("PowerUpChoicePopupInGamePlay"));
    WaitForToys();
  }
  EXPECT_EQ(Level(), 19);
  EXPECT_EQ(piggy.Amount(), 200);
}

TEST_F(WinFlowTest, TheClaimPopupsVideoTimesTheStarsByTheMultiplierTheCursorStoppedOn) {
  Start("tavolin", 7);
  Play();
  ToClaimPopup(59);
  auto& stars = Asset<Economy::Resource>("LevelStars");
  // Replaces what the win paid with a round figure, so that a multiplier of three must give 36.
  stars.SetAmount(12);
  // The claim button comes late: not there to tap for 2 s, whole at 4 s.
  EXPECT_FALSE(harness->Tap("ClaimStarPopupClaim"));
  // Tap the video as the cursor is about to cross the x3 range.
  float previous = Bar().cursorRect->AnchoredPosition().x;
  // Guesses the cursor's next position by adding its last step once more: from 100 to 115 gives
  // 130, which lies in the window. The absolute value lets it match on both sides of the bar's
  // middle, in both directions of the sweep.
  ASSERT_TRUE(harness->StepUntil([&] {
    float x = Bar().cursorRect->AnchoredPosition().x;
    float next = std::abs(x + (x - previous));
    previous = x;
    return next > 120 && next < 170;
  }));
  ASSERT_TRUE(harness->Tap("ClaimStarPopupVideo"));
  EXPECT_EQ(Multiplier().ClaimMultiplier(), 3);
  EXPECT_FALSE(Bar().IsCollectable());
  EXPECT_TRUE(Multiplier().loadingCircle->IsActiveSelf());
  ASSERT_TRUE(harness->Tap("ClaimStarPopupVideo"));  // pending: nothing more
  // One request for two taps shows that the second was ignored while the first video was pending.
  EXPECT_EQ(harness->logs().Count(Engine::LogLevel::Info, "ShowVideoAds level_success_popup_extra_point_rewarded"), 1);
  ASSERT_TRUE(harness->StepUntil([&] { return Sent("rew_x3_star") == 1; }, 600));
  EXPECT_EQ(stars.Amount(), 36);
  EXPECT_EQ(FlyingStars(), 11);
  EXPECT_FALSE(Multiplier().loadingCircle->IsActiveSelf());
  ASSERT_TRUE(harness->StepUntil([&] { return IsOpen("PowerUpChoicePopupInGame"); }, 300));
  EXPECT_FALSE(IsOpen("ClaimStarPopup"));
  EXPECT_EQ(SortingOrder("PowerUpChoicePopupInGame"), 98);
  EXPECT_TRUE(IsPaused());
}

TEST_F(WinFlowTest, AFailedVideoRestartsTheSweepWithBothButtonsAndTheClaimKeepsTheStars) {
  Start("tavolin", 7);
  Play();
  ToClaimPopup(59);
  auto& stars = Asset<Economy::Resource>("LevelStars");
  stars.SetAmount(12);
  // Together with the half second in ToClaimPopup this passes the four seconds the claim button
  // needs to appear in full.
  harness->StepSeconds(3.6);  // the claim button is whole
  // The video still loads and shows but is not watched to its end, so no reward may follow.
  Asset<Engine::Services::SandboxAdSettings>("SandboxAdSettings").videoWatchedToEnd = false;
  ASSERT_TRUE(harness->Tap("ClaimStarPopupVideo"));
  EXPECT_FALSE(Bar().IsCollectable());
  ASSERT_TRUE(harness->StepUntil([&] { return Bar().IsCollectable(); }, 600));
  EXPECT_TRUE(Bar().adsClaimButton->Interactable());
  EXPECT_TRUE(Bar().claimButton->Interactable());
  EXPECT_FALSE(Multiplier().loadingCircle->IsActiveSelf());
  EXPECT_TRUE(IsOpen("ClaimStarPopup"));
  ASSERT_TRUE(harness->Tap("ClaimStarPopupClaim"));
  // The plain claim leaves the 12 stars as they are; 36 would mean that the multiplier was applied
  // in spite of the failed video.
  EXPECT_EQ(stars.Amount(), 12);
  EXPECT_EQ(Sent("rew_x3_star"), 0);
  EXPECT_TRUE(IsOpen("PowerUpChoicePopupInGame"));
  ASSERT_TRUE(harness->TapWhenShown("PowerUpChoicePopupInGamePlay"));
  EXPECT_FALSE(IsPaused());
  EXPECT_EQ(Level(), 8);
  WaitForToys();
}

TEST_F(WinFlowTest, NewToysShowInTheShowcaseAfterTheClaimThenTheBoosterPopupWithoutChestsOrPiggyBank) {
  Start("tavolin", 6);
  Play();
  auto& starChest = Asset<Economy::Chest>("StarChest");
  auto& levelChest = Asset<Economy::Chest>("LevelChest");
  // Both chests are full and the bank is above 500, so each of the three popups has its reason to
  // open. That they stay closed below is then due to the showcase road, not to empty chests.
  starChest.SetAmount(starChest.Target());
  levelChest.SetAmount(levelChest.Target());
  Asset<Economy::Chest>("PiggyBank").SetAmount(900);
  WinWith(30);
  auto showcaseLoaded = [&] {
    auto* scene = game().Scenes().FindByName("toyShowcaseTavolin");
    return scene && scene->IsLoaded();
  };
  ASSERT_TRUE(harness->StepUntil([&] { return IsOpen("ClaimStarPopup"); }, 900));
  EXPECT_TRUE(showcaseLoaded());
  EXPECT_TRUE(harness->logs().Contains(Engine::LogLevel::Info, "ShowLevelEndPopups2"));
  EXPECT_EQ(Level(), 7);
  ASSERT_TRUE(harness->TapWhenShown("ClaimStarPopupClaim"));

  EXPECT_TRUE(IsOpen("UnlockedToysPopup"));
  EXPECT_TRUE(IsPaused());
  auto* showcase = Levels::ShowcaseController::Instance();
  ASSERT_NE(showcase, nullptr);
  EXPECT_EQ(showcase->GetSlots(), 4);
  harness->StepSeconds(0.5);
  EXPECT_FLOAT_EQ(Popup("UnlockedToysPopup")->panel->SizeDelta().y, 1150);
  for (int i = 0; i < 4; ++i) {
    Engine::Transform& slot = *showcase->slots[i];
    ASSERT_EQ(slot.ChildCount(), 1) << i;
    Engine::SceneObject& copy = slot.Child(0).Owner();
    // The slots hold copies made for show: they sit on a layer of their own and have no rigid
    // body, so physics does not move them.
    EXPECT_EQ(copy.Layer(), Engine::Physics::LayerMask::LayerNamed("ShowcaseToy"));
    EXPECT_EQ(copy.Get<Engine::Physics::RigidBody>(), nullptr);
  }
  EXPECT_EQ(showcase->slots[4]->ChildCount(), 0);
  glm::quat turned = showcase->slots[0]->Rotation();
  harness->StepSeconds(0.5);
  // The dot product of two equal rotations is 1 or -1, because a quaternion and its negative are
  // the same rotation; hence the absolute value. A result under 0.9999 means that the slot has
  // turned.
  EXPECT_LT(std::abs(glm::dot(turned, showcase->slots[0]->Rotation())), 0.9999f) << "turns while paused";

  ASSERT_TRUE(harness->TapWhenShown("UnlockedToysPopupContinue"));
  ASSERT_TRUE(harness->StepUntil([&] { return !showcaseLoaded(); }, 120));
  EXPECT_TRUE(IsOpen("PowerUpChoicePopupInGame"));
  EXPECT_EQ(SortingOrder("PowerUpChoicePopupInGame"), 98);
  EXPECT_FALSE(IsOpen("PiggyBankPopup"));
  EXPECT_FALSE(IsOpen("StarChestOpenPopup"));
  EXPECT_FALSE(IsOpen("LevelChestOpenPopup"));
  ASSERT_TRUE(harness->TapWhenShown("PowerUpChoicePopupInGamePlay"));
  WaitForToys();
  EXPECT_EQ(Level(), 7);
}

TEST_F(WinFlowTest, AShowcaseAlreadyLoadedOpensTheClaimPopupAtOnce) {
  Start("tavolin", 6);
  Play();
  // Loads the showcase ahead of the win, so the level's end finds it there and must not wait for a
  // load that has already happened. It still has to take the same road as in the test above.
  Levels::SceneLoader::Instance()->LoadToyShowcase();
  ASSERT_TRUE(harness->StepUntil([&] { return Levels::ShowcaseController::InstanceExists(); }, 120));
  WinWith(30);
  ASSERT_TRUE(harness->StepUntil([&] { return IsOpen("ClaimStarPopup"); }, 900));
  EXPECT_TRUE(harness->logs().Contains(Engine::LogLevel::Info, "ShowLevelEndPopups2"));
}

TEST_F(WinFlowTest, APassedPiggyLevelWithAFullEnoughBankOpensTheOfferOnceAndIsStored) {
  Start("palomir", 10);
  Asset<Levels::ShowPiggyBankLevelData>("ShowPiggyBankLevelData")
      .Init(R"({"piggyBankLevelData":[{"level":5},{"level":10}]})");
  // 550 is past the limit of 500 even before the win adds its share.
  Asset<Economy::Chest>("PiggyBank").SetAmount(550);
  Play();
  WinWith(30);
  ASSERT_TRUE(harness->TapWhenShown("ClaimStarPopupClaim", 1200));
  EXPECT_EQ(Level(), 11);
  EXPECT_TRUE(IsOpen("PiggyBankPopup"));
  EXPECT_TRUE(IsOpen("PowerUpChoicePopupInGame"));
  // Level 10 alone is recorded, although level 5 is also in the data and lies behind the player.
  EXPECT_EQ(Asset<Levels::PiggyBankShowedLevels>("PiggyBankShowedLevels").ShowedLevels(), std::vector<int>{10});
  // A new game that loads its assets again shows that the list was written to storage and not just
  // kept in memory.
  harness->Restart();
  game().LoadAssets();
  EXPECT_EQ(Asset<Levels::PiggyBankShowedLevels>("PiggyBankShowedLevels").ShowedLevels(), std::vector<int>{10});
}

TEST_F(WinFlowTest, ABankShortOfFiveHundredRecordsThePiggyLevelAndTheFullChestsOpenAboveTheBoosterPopup) {
  Start("tavolin", 11);
  Asset<Levels::ShowPiggyBankLevelData>("ShowPiggyBankLevelData")
      .Init(R"({"piggyBankLevelData":[{"level":5},{"level":10}]})");
  // The win adds 50 and brings the bank to 499, one short of the offer.
  Asset<Economy::Chest>("PiggyBank").SetAmount(449);
  auto& starChest = Asset<Economy::Chest>("StarChest");
  auto& levelChest = Asset<Economy::Chest>("LevelChest");
  Play();
  starChest.SetAmount(starChest.Target());
  levelChest.SetAmount(levelChest.Target());
  WinWith(30);
  ASSERT_TRUE(harness->TapWhenShown("ClaimStarPopupClaim", 1200));
  EXPECT_EQ(Level(), 12);
  EXPECT_EQ(Asset<Economy::Chest>("PiggyBank").Amount(), 499);
  // The piggy level counts as shown even though the offer did not open, so a fuller bank later
  // does not bring level 10 back.
  EXPECT_EQ(Asset<Levels::PiggyBankShowedLevels>("PiggyBankShowedLevels").ShowedLevels(), std::vector<int>{10});
  EXPECT_FALSE(IsOpen("PiggyBankPopup"));
  EXPECT_TRUE(IsOpen("StarChestOpenPopup"));
  EXPECT_TRUE(IsOpen("LevelChestOpenPopup"));
  EXPECT_EQ(SortingOrder("StarChestOpenPopup"), 99);
  EXPECT_EQ(SortingOrder("LevelChestOpenPopup"), 99);
  EXPECT_TRUE(IsOpen("PowerUpChoicePopupInGame"));
  EXPECT_EQ(SortingOrder("PowerUpChoicePopupInGame"), 98);
}

struct RateUsCase {
  int level;
  bool rated;
  bool rateUs;
};

// 16 is a multiple of eight and 17 is not; the third case repeats 16 with the rating already
// given. Start builds a new game in each pass, so the rated flag is set again every time.
TEST_F(WinFlowTest, RateUsComesBeforeTheClaimPopupOnEveryEighthLevelUntilRated) {
  const std::vector<RateUsCase> cases = {{16, false, true}, {17, false, false}, {16, true, false}};
  for (const auto& c : cases) {
    Start("tavolin", c.level);
    Asset<InAppReview::RateUs>("RateUs").SetIsAlreadyRateUs(c.rated);
    Play();
    WinWith(30);
    ASSERT_TRUE(harness->StepUntil([&] { return IsOpen("RateUsPopup") || IsOpen("ClaimStarPopup"); }, 900));
    EXPECT_EQ(IsOpen("RateUsPopup"), c.rateUs) << c.level << (c.rated ? " rated" : "");
    if (c.rateUs) {
      // The level is still the won one while the rate-us popup is up; it moves on by the time the
      // claim popup is open.
      EXPECT_EQ(Level(), c.level);
      ASSERT_TRUE(harness->TapWhenShown("RateUsPopupContinue"));
      ASSERT_TRUE(harness->StepUntil([&] { return IsOpen("ClaimStarPopup"); }, 60));
    }
    EXPECT_EQ(Level(), c.level + 1);
  }
}

TEST_F(WinFlowTest, WithTheChestSwitchOffAFullStarChestGivesALifeAndSendsThePlayerToTheMenu) {
  Start("tavolin", 7);
  Play();
  // The switch belongs to the level's controller, so it can be turned off just after Play and has
  // to be before the win.
  Controller().openChestLevelEnd = false;
  auto& starChest = Asset<Economy::Chest>("StarChest");
  starChest.SetAmount(starChest.Target());
  auto& lives = Asset<Economy::Resource>("Lives");
  int before = lives.Amount();
  WinWith(30);
  ASSERT_TRUE(harness->TapWhenShown("ClaimStarPopupClaim", 900));
  ASSERT_TRUE(harness->StepUntil([&] { return game().Scenes().FindByName("mainMenuTavolin") != nullptr; }, 600));
  EXPECT_EQ(lives.Amount(), before + 1);
  EXPECT_FALSE(Ads::AdsManager::Instance()->isBannerShowed());
  EXPECT_FALSE(IsPaused());
}

TEST_F(WinFlowTest, LevelOnesLifeIsTakenAsTheClaimPopupOfLevelTwoOpens) {
  Start("tavolin", 1);
  auto& lives = Asset<Economy::Resource>("Lives");
  int before = lives.Amount();
  Play();
  EXPECT_EQ(lives.Amount(), before);
  // Clears the board directly instead of through WinWith, because neither the time left nor the
  // timer's stars matter here.
  ClearKinds(true);
  ASSERT_TRUE(harness->StepUntil([&] { return IsOpen("PiggyBankAnimationPopup"); }, 600));
  // Checked once more during the piggy-bank animation, which narrows the moment the life is taken
  // to the step from there to the claim popup.
  EXPECT_EQ(lives.Amount(), before);
  ASSERT_TRUE(harness->StepUntil([&] { return IsOpen("ClaimStarPopup"); }, 900));
  EXPECT_EQ(Level(), 2);
  EXPECT_EQ(lives.Amount(), before - 1);
}

TEST_F(WinFlowTest, PalomirsVictoryPausesTheGameAndThePayoutComesWhenItHasPlayed) {
  Start("palomir", 7);
  Play();
  auto* mascot = Engine::FindNamed("Mascot");
  ASSERT_NE(mascot, nullptr);
  auto& skeleton = *mascot->Get<Engine::Widgets::SkeletonAnimation>();
  double endedAt = 0, finishedAt = 0;
  // The pause has to be noted inside the handler, at the moment of the payout; by the time the
  // test looks again it may have been lifted.
  bool pausedAtFinish = false;
  heard.push_back(Controller().LevelEnd.Subscribe(listener, [&] { endedAt = Engine::Time::RealTimePrecise(); }));
  heard.push_back(Asset<Economy::Resource>("Gold").ValueChanged.Subscribe(listener, [&](int) {
    finishedAt = Engine::Time::RealTimePrecise();
    pausedAtFinish = IsPaused();
  }));
  WinWith(9);  // no star flies: the payout follows the victory at once
  EXPECT_TRUE(IsPaused());
  EXPECT_EQ(skeleton.Current(0)->animation, "victory");
  // Read while the victory is still the current animation, since the next one takes its place on
  // the same track.
  float victory = skeleton.Current(0)->length;
  ASSERT_TRUE(harness->StepUntil([&] { return finishedAt > 0; }, 600));
  EXPECT_TRUE(pausedAtFinish);
  // Without flying stars the payout waits for the length of the victory and then the usual 0.11 s;
  // the tolerance of 0.1 s leaves room for whole frames.
  EXPECT_NEAR(finishedAt - endedAt, victory + 0.11, 0.1);
  std::string next = skeleton.Current(0)->animation;
  // Either animation may follow the victory, so both are accepted, but it has to loop.
  EXPECT_TRUE(next == "eat" || next == "idle") << next;
  EXPECT_TRUE(skeleton.Current(0)->loop);
}

}  // namespace
}  // namespace Vessik::Testing
