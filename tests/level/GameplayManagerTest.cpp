/*
 * Plays won levels from the cleared board towards the next level and checks payouts, popups and
 * their order. A win flies its stars, pays gold and the piggy bank, runs the piggy bank animation,
 * raises the level and opens the claim popup; claiming or watching a video then leads on to the
 * chest, piggy bank and booster popups. The fixture wires the components to shared assets, and the
 * tests read those assets to see what a step did. Time moves only when a test steps it, so each
 * test has to wait out the earlier stages first.
 */
#include "level/GameplayManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../economy/AdsFixture.h"
#include "economy/Chest.h"
#include "economy/ComboManager.h"
#include "economy/FreeLifeLog.h"
#include "economy/LifeManager.h"
#include "economy/UnlimitedLives.h"
#include "economy/RemoteGameData.h"
#include "economy/Resource.h"
#include "economy/Revenue.h"
#include "foundation/SaveDataLogger.h"
#include "foundation/Settings.h"
#include "level/LevelProgress.h"
#include "level/LevelTimeManager.h"
#include "level/PiggyBankShowedLevels.h"
#include "level/ShowPiggyBankLevelData.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/ui/Animator.h"
#include "platform/ui/AnimatorData.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "social/RateUs.h"
#include "support/AuthoredValues.h"
#include "ui/ClaimMultipleStars.h"
#include "ui/ClaimStarBarData.h"
#include "ui/ClaimStarMultiplierBarManager.h"
#include "ui/PiggyBankAnimation.h"
#include "ui/PiggyBankAnimationController.h"
#include "ui/PopupManager.h"
#include "ui/StarAnimationController.h"

namespace Vessik::Levels {
namespace {

using Engine::SceneObject;
using Engine::Widgets::RectTransform;
using UI::PopupController;

// The level controller's win half with the game's authored economy, a
// rewarded-video sandbox, the countdown, the star flights of the game
// interface and the popups it opens, built the way the scene builders build
// them; no board is loaded, so no level brings new toys.
class GameplayManagerWinTest : public Testing::AdsFixture {
 protected:
  // Builds in order of dependency: the assets, then the popup manager, because MakePopup registers
  // with it, then the popups, whose panels the Build helpers hang their parts on, and last the
  // controller under test with its references.
  GameplayManagerWinTest() {
    Engine::Screen::State().SetSize(1000, 2000);
    auto& assets = game().Assets();
    settings = &assets.Add<Core::Settings>("Settings");
    starChest = &assets.Add<Economy::Chest>("StarChest", Testing::AuthoredValues("StarChest"));
    levelChest = &assets.Add<Economy::Chest>("LevelChest", Testing::AuthoredValues("LevelChest"));
    piggy = &assets.Add<Economy::Chest>("PiggyBank", Testing::AuthoredValues("PiggyBank"));
    stars = &assets.Add<Economy::Resource>("LevelStars", Testing::AuthoredValues("LevelStars"));
    gold = &assets.Add<Economy::Resource>("Gold", Testing::AuthoredValues("Gold"));
    lives = &assets.Add<Economy::Resource>("Lives", Testing::AuthoredValues("Lives"));
    auto& revenue = assets.Add<Economy::Revenue>("Revenue", Testing::AuthoredValues("Revenue"));
    progress = &assets.Add<LevelProgress>("LevelProgress", Testing::AuthoredValues("LevelProgress"));
    saved = &assets.Add<Core::SaveDataLogger>("SaveDataLogger");
    auto& remote = assets.Add<Ads::RemoteGameData>("RemoteGameData", Testing::AuthoredValues("RemoteGameData"));
    auto& rateUs = assets.Add<InAppReview::RateUs>("RateUs");
    auto& piggyAnimator =
        assets.Add<Engine::Widgets::AnimatorData>("PiggyAnimator", Testing::AuthoredValues("PiggyAnimator"));
    auto& barData = assets.Add<UI::ClaimStarBarData>("ClaimStarBarData", Testing::AuthoredValues("ClaimStarBarData"));

    // Lives until the constructor ends, so the references assigned after each Add are in place
    // before the objects wake.
    Engine::World::WakeHold hold(game().Objects());
    StartAdsInHold();
    manager = &SceneObject::Create("PopupManager").Add<UI::PopupManager>();
    manager->confetti = &SceneObject::Create("Confetti").Add<Engine::Widgets::ParticleEffect>();
    // The manager and a popup's controller have to share one key asset. Each key is therefore
    // created once here and passed on to MakePopup, as a second Key call would add another asset.
    manager->claimStarPopup = &Key("ClaimStarPopup");
    manager->piggyBankAnimationPopup = &Key("PiggyBankAnimationPopup");
    manager->unlockedToysPopup = &Key("UnlockedToysPopup");
    manager->powerUpChoicePopup = &Key("PowerUpChoicePopupInGame");
    manager->piggyBankPopup = &Key("PiggyBankPopup");
    manager->starChestOpenPopup = &Key("StarChestOpenPopup");
    manager->levelChestOpenPopup = &Key("LevelChestOpenPopup");
    claimPopup = &MakePopup("ClaimStarPopup", *manager->claimStarPopup);
    BuildClaimBar(barData);
    piggyPopup = &MakePopup("PiggyBankAnimationPopup", *manager->piggyBankAnimationPopup);
    BuildPiggy(piggyAnimator, rateUs, remote);
    rateUsPopup = &MakePopup("RateUsPopup", Key("RateUsPopup"));
    // The pig's handlers are built before the rate-us popup exists, so its key is filled in
    // afterwards.
    piggyPopup->Owner().FindInChildren<UI::PiggyBankAnimationController>()->rateUsPopup = rateUsPopup->popup;
    unlockedPopup = &MakePopup("UnlockedToysPopup", *manager->unlockedToysPopup);
    boosterPopup = &MakePopup("PowerUpChoicePopupInGame", *manager->powerUpChoicePopup);
    piggyOfferPopup = &MakePopup("PiggyBankPopup", *manager->piggyBankPopup);
    starChestPopup = &MakePopup("StarChestOpenPopup", *manager->starChestOpenPopup);
    levelChestPopup = &MakePopup("LevelChestOpenPopup", *manager->levelChestOpenPopup);
    BuildFlights();
    SceneObject::Create("ComboManager").Add<Economy::ComboManager>();
    auto& lifeManager = SceneObject::Create("LifeManager").Add<Economy::LifeManager>();
    lifeManager.life = lives;
    lifeManager.freeLifeLog = &assets.Add<Economy::FreeLifeLog>("FreeLifeLog");
    lifeManager.unlimitedLives = &assets.Add<Economy::UnlimitedLives>("UnlimitedLives");
    lifeManager.levelProgress = progress;
    lifeManager.lifePopup = &Key("LifePopup");
    lifeManager.lifePopupExtended = &Key("LifePopupExtended");
    timer = &SceneObject::Create("LevelTimeManager").Add<LevelTimeManager>();
    timer->levelProgress = progress;

    win = &SceneObject::Create("GameplayManager").Add<GameplayManager>();
    win->revenue = &revenue;
    win->stars = stars;
    win->goldResource = gold;
    win->life = lives;
    win->piggyBankChest = piggy;
    win->levelChest = levelChest;
    win->starChest = starChest;
    win->levelProgress = progress;
    win->saveDataLogger = saved;
    win->timeManager = timer;
    // Levels 5 and 10 are the piggy bank levels for these tests; the offer cases further down are
    // worked out from them.
    win->showPiggyBankLevelData = &assets.Add<ShowPiggyBankLevelData>(
        "ShowPiggyBankLevelData", {{"piggyBankLevelDatas", {{{"level", 5}}, {{"level", 10}}}}});
    shownPiggyLevels = &assets.Add<PiggyBankShowedLevels>("PiggyBankShowedLevels");
    win->piggyBankShowedLevels = shownPiggyLevels;
    // The three events write their names into one list, so a test can check their order as well as
    // whether they were raised.
    ends.push_back(win->LevelEnd.Subscribe(listener, [this] { trace.push_back("LevelEnd"); }));
    ends.push_back(win->WellDoneCanvasOff.Subscribe(listener, [this] { trace.push_back("WellDoneCanvasOff"); }));
    ends.push_back(win->LevelStart.Subscribe(listener, [this] { trace.push_back("LevelStart"); }));
  }

  void StartAdsInHold() { ads = &MakeManager(); }
  UI::Popup& Key(const std::string& name) { return game().Assets().Add<UI::Popup>(name); }
  // Creates an object whose transform is a RectTransform, which is what makes the static_cast
  // valid. A null parent makes it a root.
  static RectTransform& MakeRect(const std::string& name, Engine::Transform* parent, glm::vec2 size) {
    auto& rect = static_cast<RectTransform&>(
        SceneObject::Create(name, std::make_unique<RectTransform>(), parent).transform());
    rect.SetSizeDelta(size);
    return rect;
  }
  // Builds a popup as a root with a canvas, a panel and two buttons, then registers its controller
  // with the manager. The manager must already exist, and the canvas on the root is the one IsOpen
  // and the sorting order checks read.
  PopupController& MakePopup(const std::string& name, UI::Popup& key) {
    RectTransform& root = MakeRect(name, nullptr, {1000, 2000});
    root.Owner().Add<Engine::Widgets::Canvas>();
    RectTransform& panel = MakeRect(name + "Panel", &root, {600, 400});
    auto& controller = root.Owner().Add<PopupController>();
    controller.popup = &key;
    controller.panel = &panel;
    controller.settings = settings;
    // Loops over the addresses of the two button fields, so the assignment at the end of the body
    // fills the controller's own fields.
    for (auto* button : {&controller.positiveButton, &controller.negativeButton}) {
      RectTransform& rect = MakeRect(name + (button == &controller.positiveButton ? "Yes" : "No"), &panel, {200, 80});
      rect.Owner().Add<Engine::Widgets::Image>();
      *button = &rect.Owner().Add<UI::ButtonWithJumpAnimation>();
    }
    manager->popupControllers.emplace_back(controller);
    return controller;
  }
  // Puts the sweeping cursor and the multiplier label on the claim popup's panel. The positive
  // button becomes the video claim and the negative one the plain claim, so claimPopup must be
  // built first.
  void BuildClaimBar(const UI::ClaimStarBarData& data) {
    RectTransform& cursor = MakeRect("Cursor", claimPopup->panel.Get(), {20, 60});
    RectTransform& label = MakeRect("Multiplier", claimPopup->panel.Get(), {100, 50});
    multiplier = &claimPopup->Owner().Add<UI::ClaimMultipleStars>();
    multiplier->multiplierText = &label.Owner().Add<Engine::Widgets::Text>();
    multiplier->loadingCircle = &MakeRect("Loading", claimPopup->panel.Get(), {50, 50}).Owner();
    // Starts hidden, so a test that finds it active knows a video claim was begun.
    multiplier->loadingCircle->SetActive(false);
    bar = &claimPopup->Owner().Add<UI::ClaimStarMultiplierBarManager>();
    bar->cursorRect = &cursor;
    bar->adsClaimButton = claimPopup->positiveButton;
    bar->claimButton = claimPopup->negativeButton;
    bar->popupController = claimPopup;
    bar->claimMultipleStars = multiplier;
    bar->cursorDataList = data.cursorDataList;
  }
  void BuildPiggy(const Engine::Widgets::AnimatorData& data, InAppReview::RateUs& rateUs, Ads::RemoteGameData& remote) {
    RectTransform& pig = MakeRect("Pig", piggyPopup->panel.Get(), {300, 300});
    auto& animator = pig.Owner().Add<Engine::Widgets::Animator>();
    data.ApplyTo(animator);
    // Set after ApplyTo, so this time base holds whatever the authored data applied.
    animator.timeBase = Engine::TimeBase::Real;
    auto& handlers = pig.Owner().Add<UI::PiggyBankAnimationController>();
    handlers.piggyBankAnimationPopup = piggyPopup->popup;
    handlers.levelProgress = progress;
    handlers.rateUs = &rateUs;
    handlers.remoteGameData = &remote;
    auto& animation = pig.Owner().Add<UI::PiggyBankAnimation>();
    animation.piggyBankChest = piggy;
    animation.piggyAnimator = &animator;
  }
  // Sets up the star flights with an inactive star as the template. The template has no parent,
  // which keeps it out of the children of Icons that StarIcons counts.
  void BuildFlights() {
    RectTransform& canvas = MakeRect("GameUI", nullptr, {1000, 2000});
    RectTransform& icons = MakeRect("Icons", &canvas, {0, 0});
    RectTransform& star = MakeRect("Star", nullptr, {40, 40});
    star.Owner().SetActive(false);
    flights = &canvas.Owner().Add<UI::Animations::StarAnimationController>();
    flights->animationPrefab = &star.Owner();
    flights->animationParent = &icons;
    flights->targetRect = &MakeRect("StarCounter", &canvas, {80, 80});
    flights->timeTextRect = &MakeRect("Timer", &canvas, {80, 80});
  }

  // Judges by the canvas and not by the object's active state. A popup told to hide needs about
  // 0.3 seconds of stepping before the tests rely on it being closed.
  static bool IsOpen(const PopupController& popup) { return popup.Owner().Get<Engine::Widgets::Canvas>()->IsEnabled(); }
  // Sends the button the down, up and click calls of one press directly, without a hit test.
  // Whether the press has an effect is left to the button's own state.
  static void Tap(UI::ButtonWithJumpAnimation& button) {
    Engine::PointerEvent data;
    button.OnPointerDown(data);
    button.OnPointerUp(data);
    button.OnClick(data);
  }
  int StarIcons() const { return static_cast<int>(flights->animationParent->ChildCount()); }
  // The win as the live-toy registry starts it on a cleared board, with
  // `left` seconds (at least 1) on the countdown.
  void WinLevel(int level, int left) {
    progress->SetCurrentLevel(level);
    timer->SetLevelTime(left);
    // Lets one frame pass between setting the countdown and the win. A countdown set to 59 still
    // reads 59 after it.
    test.StepFrames(1);
    win->OnToyPoolFinished();
  }
  // From the cleared board to the claim popup, fully shown.
  void ToClaimPopup(int level, int left) {
    WinLevel(level, left);
    // Adds up the stages: 1.2 s for the stars to land and pay out, 0.2 s until the piggy bank
    // animation opens, 3.4 s for it to play and 0.3 s for the claim popup to appear, 5.1 s in all.
    // Without stars the popup is reached sooner and simply waits. Do not use this for a rate-us
    // level, where the claim popup waits for a tap.
    test.StepSeconds(1.2 + 0.2 + 3.4 + 0.3);
  }

  // These pointers do not own what they point to: the assets and scene objects belong to the game,
  // and the constructor fills the pointers in.
  Core::Settings* settings = nullptr;
  Economy::Chest* starChest = nullptr;
  Economy::Chest* levelChest = nullptr;
  Economy::Chest* piggy = nullptr;
  Economy::Resource* stars = nullptr;
  Economy::Resource* gold = nullptr;
  Economy::Resource* lives = nullptr;
  LevelProgress* progress = nullptr;
  Core::SaveDataLogger* saved = nullptr;
  Ads::AdsManager* ads = nullptr;
  UI::PopupManager* manager = nullptr;
  PopupController* claimPopup = nullptr;
  PopupController* piggyPopup = nullptr;
  PopupController* rateUsPopup = nullptr;
  PopupController* unlockedPopup = nullptr;
  PopupController* boosterPopup = nullptr;
  PopupController* piggyOfferPopup = nullptr;
  PopupController* starChestPopup = nullptr;
  PopupController* levelChestPopup = nullptr;
  UI::ClaimMultipleStars* multiplier = nullptr;
  UI::ClaimStarMultiplierBarManager* bar = nullptr;
  UI::Animations::StarAnimationController* flights = nullptr;
  LevelTimeManager* timer = nullptr;
  GameplayManager* win = nullptr;
  PiggyBankShowedLevels* shownPiggyLevels = nullptr;
  std::vector<std::string> trace;
  Engine::Object listener;
  // Declared after trace and listener, so it is destroyed before them and no subscription outlives
  // the list it writes to.
  std::vector<Engine::Connection> ends;
};

TEST_F(GameplayManagerWinTest, ALevelSevenWinWithFiftyNineSecondsPaysOutThenOpensTheClaimPopupOnLevelEight) {
  saved->SetHaveSavedObjectData(true);
  gold->SetAmount(0);
  // 59 seconds fly five stars, while the 9 seconds of the next test fly none, which fits one star
  // for each full ten seconds.
  WinLevel(7, 59);
  EXPECT_EQ(trace, (std::vector<std::string>{"LevelEnd"}));
  // Winning clears the flag for a saved board at once, before any payout.
  EXPECT_FALSE(saved->HaveSavedObjectData());
  EXPECT_EQ(StarIcons(), 5);
  // The stars are added when they land, not when they take off.
  EXPECT_EQ(stars->Amount(), 0);
  test.StepSeconds(0.9);
  EXPECT_EQ(gold->Amount(), 0);  // stars still landing
  test.StepSeconds(0.3);
  // At 1.2 s the stars have landed, and gold and the piggy bank each receive 50 in the same stage.
  EXPECT_EQ(stars->Amount(), 5);
  EXPECT_EQ(gold->Amount(), 50);
  EXPECT_EQ(piggy->Amount(), 50);
  EXPECT_EQ(trace.size(), 1u);
  test.StepSeconds(0.25);
  EXPECT_EQ(trace, (std::vector<std::string>{"LevelEnd", "WellDoneCanvasOff"}));
  EXPECT_TRUE(IsOpen(*piggyPopup));
  EXPECT_EQ(piggyPopup->Owner().Get<Engine::Widgets::Canvas>()->SortingOrder(), 99);
  // The level stays at 7 while the piggy bank animation plays and rises only once it has finished,
  // together with the claim popup opening.
  EXPECT_EQ(progress->CurrentLevel(), 7);
  test.StepSeconds(3.4);
  EXPECT_EQ(progress->CurrentLevel(), 8);
  EXPECT_TRUE(IsOpen(*claimPopup));
  EXPECT_FALSE(IsOpen(*rateUsPopup));
  EXPECT_EQ(claimPopup->Owner().Get<Engine::Widgets::Canvas>()->SortingOrder(), 99);
  EXPECT_TRUE(logs().Contains(Engine::LogLevel::Info, "ShowLevelEndPopups1"));
}

TEST_F(GameplayManagerWinTest, NineSecondsLeftFlyNoStarButThePayoutFollows) {
  gold->SetAmount(0);
  WinLevel(7, 9);
  EXPECT_EQ(StarIcons(), 0);
  // With no flight to wait for, the payout comes within 0.15 s instead of 1.2 s.
  test.StepSeconds(0.15);
  EXPECT_EQ(stars->Amount(), 0);
  EXPECT_EQ(gold->Amount(), 50);
  EXPECT_EQ(piggy->Amount(), 50);
}

TEST_F(GameplayManagerWinTest, TheVideoMultipliesTheLevelsStarsAndFliesEleven) {
  ToClaimPopup(7, 59);
  // Replaces the five stars already paid with a known amount, so the multiplied result is easy to
  // check.
  stars->SetAmount(12);
  bar->StopMove();
  multiplier->SetClaimMultiplier(3);
  Tap(*claimPopup->positiveButton);  // the bar has stopped: nothing
  EXPECT_FALSE(multiplier->loadingCircle->IsActiveSelf());
  bar->StartToMove();
  test.StepFrames(1);
  // Hold the cursor at the centre's x3 range.
  bar->cursorRect->SetAnchoredPosition({150, 0});
  // Called by hand so that the multiplier is taken from the position just set, without stepping
  // another frame of the sweep.
  bar->OnLateFrame();
  // An assertion, because the star total and the event name below both depend on this multiplier.
  ASSERT_EQ(multiplier->ClaimMultiplier(), 3);
  win->OnWatchAdButtonClick();
  // Starting the video stops the bar from being collected and locks the button, so the claim
  // cannot be made twice.
  EXPECT_FALSE(bar->IsCollectable());
  EXPECT_FALSE(claimPopup->positiveButton->Interactable());
  win->OnWatchAdButtonClick();  // a video is pending: nothing more
  PlayToTheEnd();
  // 12 stars times 3 make 36; the second click, made while the video was pending, adds nothing.
  EXPECT_EQ(stars->Amount(), 36);
  // The number of icons is not the number of stars gained: 24 stars are added, but eleven icons
  // fly.
  EXPECT_EQ(StarIcons(), 11);
  EXPECT_EQ(DesignNames().front(), "rew_x3_star");
  test.StepSeconds(0.3);
  EXPECT_FALSE(IsOpen(*claimPopup));
  // After a video the booster popup waits for the star flight, unlike the plain claim, which opens
  // it at once.
  test.StepSeconds(1.2);
  EXPECT_TRUE(IsOpen(*boosterPopup));
  EXPECT_EQ(boosterPopup->Owner().Get<Engine::Widgets::Canvas>()->SortingOrder(), 98);
  // The game stays paused while the booster popup is open.
  EXPECT_TRUE(LevelTimeManager::IsGamePaused());
}

TEST_F(GameplayManagerWinTest, AFailedVideoRestartsTheSweepWithBothButtons) {
  ToClaimPopup(7, 59);
  // The video closes before its end, so no reward is earned.
  sandbox().videoWatchedToEnd = false;
  stars->SetAmount(12);
  win->OnWatchAdButtonClick();
  EXPECT_FALSE(bar->IsCollectable());
  PlayToTheEnd();
  test.StepSeconds(1.1);  // the wait for a late reward
  // Everything the video click locked is released again, so the player can retry or take the plain
  // claim from the same popup.
  EXPECT_TRUE(bar->IsCollectable());
  EXPECT_TRUE(claimPopup->positiveButton->Interactable());
  EXPECT_TRUE(claimPopup->negativeButton->Interactable());
  EXPECT_FALSE(multiplier->loadingCircle->IsActiveSelf());
  EXPECT_TRUE(IsOpen(*claimPopup));
  // The failed video neither multiplies the stars nor takes any away.
  EXPECT_EQ(stars->Amount(), 12);
}

TEST_F(GameplayManagerWinTest, TheClaimButtonKeepsTheStarsAndTheBoosterStartsTheNextLevel) {
  ToClaimPopup(7, 59);
  win->OnClaimRewardsButtonClick();
  // The five stars paid when they landed are kept; the plain claim adds nothing to them.
  EXPECT_EQ(stars->Amount(), 5);
  EXPECT_TRUE(IsOpen(*boosterPopup));
  // Lets the booster popup finish appearing before its button is pressed.
  test.StepSeconds(0.3);
  Tap(*boosterPopup->positiveButton);
  // Choosing on the booster popup both ends the pause and raises LevelStart.
  EXPECT_FALSE(LevelTimeManager::IsGamePaused());
  EXPECT_EQ(trace.back(), "LevelStart");
}

// Played in order: the stored record of offered piggy levels only grows.
struct PiggyCase {
  int wonLevel;
  // The balance before the win, which itself adds 50: a bank of 550 is at 600 when the offer is
  // decided.
  int bank;
  bool offer;
  // The whole record after the case, in the order the levels were added, including those from
  // earlier cases.
  std::vector<int> recordedAfter;
};

// A piggy level counts as passed once the new level is above it: winning 10 reaches 11 and records
// 10, while winning 4 only reaches 5 and records nothing. Only the nearest passed level is
// considered, since reaching 12 leaves level 5 unrecorded although it lies below. A level is
// recorded even when the bank is too low, so in the last case 449 + 50 = 499 uses up the offer for
// level 5.
TEST_F(GameplayManagerWinTest, APassedPiggyLevelOffersTheBankOnceAndOnlyFromFiveHundred) {
  const std::vector<PiggyCase> cases = {
      {10, 550, true, {10}},      // level 11 after the win
      {11, 550, false, {10}},     // level 12: already recorded
      {4, 900, false, {10}},      // level 5: no piggy level below it
      {5, 449, false, {10, 5}},   // 499 after the payout: recorded, the offer lost
  };
  for (const auto& c : cases) {
    piggy->SetAmount(c.bank);
    // Closes an offer left open by the case before, which would otherwise be read as this case's
    // result.
    manager->Hide(manager->piggyBankPopup.Get());
    ToClaimPopup(c.wonLevel, 5);
    win->OnClaimRewardsButtonClick();
    EXPECT_EQ(IsOpen(*piggyOfferPopup), c.offer) << c.wonLevel << " " << c.bank;
    EXPECT_EQ(shownPiggyLevels->ShowedLevels(), c.recordedAfter);
    // The booster popup follows with or without an offer.
    EXPECT_TRUE(IsOpen(*boosterPopup));
    manager->Hide(manager->powerUpChoicePopup.Get());
    test.StepSeconds(0.3);
  }
}

TEST_F(GameplayManagerWinTest, FullChestsOpenAboveTheBoosterPopup) {
  // Both chests are filled exactly to their targets, which is enough to open them.
  starChest->SetAmount(starChest->Target());
  levelChest->SetAmount(levelChest->Target());
  ToClaimPopup(12, 5);
  win->OnClaimRewardsButtonClick();
  EXPECT_TRUE(IsOpen(*starChestPopup));
  EXPECT_TRUE(IsOpen(*levelChestPopup));
  // The chests take order 99 and the booster 98, so the booster popup is already open underneath
  // when they close.
  EXPECT_EQ(starChestPopup->Owner().Get<Engine::Widgets::Canvas>()->SortingOrder(), 99);
  EXPECT_EQ(boosterPopup->Owner().Get<Engine::Widgets::Canvas>()->SortingOrder(), 98);
  EXPECT_FALSE(IsOpen(*piggyOfferPopup));
}

TEST_F(GameplayManagerWinTest, WithTheChestSwitchOffAFullStarChestGivesALifeAndHidesTheBanner) {
  win->openChestLevelEnd = false;
  starChest->SetAmount(starChest->Target());
  ToClaimPopup(12, 5);
  // Set just before the claim, so the change from 2 to 3 can only come from the claim itself.
  lives->SetAmount(2);
  win->OnClaimRewardsButtonClick();
  EXPECT_EQ(lives->Amount(), 3);
  // With the switch off, the chain of popups that normally follows a claim does not start.
  EXPECT_FALSE(IsOpen(*boosterPopup));
  EXPECT_FALSE(IsOpen(*starChestPopup));
  EXPECT_FALSE(ads->isBannerShowed());
}

TEST_F(GameplayManagerWinTest, WaitingAtTheClaimPopupCountsNoTime) {
  ToClaimPopup(7, 59);
  // Twice the 59 seconds left on the countdown, so a clock still running would have finished long
  // before.
  test.StepSeconds(120);
  EXPECT_TRUE(IsOpen(*claimPopup));
  EXPECT_EQ(trace, (std::vector<std::string>{"LevelEnd", "WellDoneCanvasOff"}));
  EXPECT_EQ(timer->LevelTime(), 59);
  EXPECT_FALSE(LevelTimeManager::IsTimeFinished());
}

TEST_F(GameplayManagerWinTest, ARateUsLevelShowsRateUsBeforeTheClaimPopup) {
  WinLevel(16, 5);
  // Five seconds earn no stars, so 0.35 s is enough to reach the piggy bank animation and 3.4 s
  // play it through.
  test.StepSeconds(0.35 + 3.4);
  // The level is raised only after the rate-us popup has been answered, so it still reads 16 here.
  EXPECT_EQ(progress->CurrentLevel(), 16);
  EXPECT_TRUE(IsOpen(*rateUsPopup));
  test.StepSeconds(0.3);
  Tap(*rateUsPopup->positiveButton);
  // The tap raises the level and opens the claim popup without any further stepping.
  EXPECT_EQ(progress->CurrentLevel(), 17);
  EXPECT_TRUE(IsOpen(*claimPopup));
}

}  // namespace
}  // namespace Vessik::Levels

namespace Vessik::Levels {
namespace {

TEST_F(GameplayManagerWinTest, LevelOnesLifeIsTakenAsTheClaimPopupOfLevelTwoOpens) {
  WinLevel(1, 5);
  test.StepSeconds(0.5);
  // Set while the piggy bank animation is playing, so the drop from 4 to 3 below must happen
  // between here and the claim popup opening.
  lives->SetAmount(4);
  EXPECT_TRUE(IsOpen(*piggyPopup));
  test.StepSeconds(3.4);
  EXPECT_EQ(progress->CurrentLevel(), 2);
  EXPECT_TRUE(IsOpen(*claimPopup));
  EXPECT_EQ(lives->Amount(), 3);
}

}  // namespace
}  // namespace Vessik::Levels
