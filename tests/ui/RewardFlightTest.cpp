/*
 * Checks the flying reward icons: how many appear, when they are gone, when completion callbacks
 * run and which clip is heard. Star and gold managers come from one template that builds the
 * canvas, icon parent and counter; the popup coins are wired by hand in their own test. The icons
 * are counted as children of the current parent, so a manager has to be built before they can be
 * counted. Timing is driven by stepping the game, in some tests with the time scale at zero.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PopupFixture.h"
#include "platform/engine/Time.h"
#include "ui/GoldAnimationController.h"
#include "ui/PopupGoldAnimationController.h"
#include "ui/StarAnimationController.h"

namespace Vessik::UI::Animations {
namespace {

// A flight manager on a 1000 × 2000 canvas with a star template, a parent
// for the icons and a counter at the top.
class RewardFlightTest : public PopupFixture {
 protected:
  // T needs the shared flight fields set below and finds its audio source on the same object. Each
  // call points parent and timer at the new canvas, so Icons() counts the latest manager's icons.
  template <typename T>
  T& MakeFlights() {
    Engine::World::WakeHold hold(game.game().Objects());
    RectTransform& canvas = MakeRect("Flights", nullptr, {1000, 2000});
    canvas.Owner().Add<Engine::Audio::AudioSource>();
    parent = &MakeRect("Icons", &canvas, {0, 0});
    RectTransform& star = MakeRect("Star", nullptr, {40, 40});
    // The template itself is inactive; the flights show copies of it.
    star.Owner().SetActive(false);
    RectTransform& counter = MakeRect("Counter", &canvas, {80, 80});
    counter.SetAnchoredPosition({0, 900});
    timer = &MakeRect("Timer", &canvas, {80, 80});
    timer->SetAnchoredPosition({300, 900});
    auto& flights = canvas.Owner().Add<T>();
    flights.animationPrefab = &star.Owner();
    flights.animationParent = parent;
    flights.targetRect = &counter;
    flights.settings = &settings;
    flights.audioClip = &Clip("StarClip");
    return flights;
  }
  StarAnimationController& Stars() {
    auto& stars = MakeFlights<StarAnimationController>();
    stars.timeTextRect = timer;
    // The timer target is set after the hold has ended, and one frame runs before a test uses the
    // stars.
    game.StepFrames(1);
    return stars;
  }
  int Icons() const { return static_cast<int>(parent->ChildCount()); }
  // Real seconds since the start, rounded to hundredths.
  static int RealHundredths() { return static_cast<int>(std::lround(Engine::Time::RealTime() * 100)); }

  // Initialised after the base fixture has built the game whose assets it adds to.
  Core::Settings& settings = AddSettings();
  RectTransform* parent = nullptr;
  RectTransform* timer = nullptr;
};

// A time scale of 0 shows that the flight runs on real time. The earliest completion is 82 + 11 =
// 93 hundredths after the start, and the latest 101 + 11 + 4 = 116, well inside the 1.3 seconds
// stepped. Five stars share a single sound.
TEST_F(RewardFlightTest, ClaimStarsCompleteAfterTheirLastLandingWhilePaused) {
  auto& stars = Stars();
  Engine::Time::SetScale(0);
  int doneAt = -1;
  int start = RealHundredths();
  stars.InitClaimStars(5, [&] { doneAt = RealHundredths(); }, true);
  EXPECT_EQ(Icons(), 5);
  EXPECT_EQ(stars.StarsInFlight(), 5);
  game.StepSeconds(0.8);
  EXPECT_EQ(doneAt, -1);  // grow 0.2 s, shake 0.2 s, fly at least 0.42 s
  game.StepSeconds(0.5);
  EXPECT_EQ(Icons(), 0);
  // Stops the test if the callback never ran, since the bounds below would otherwise be computed
  // from -1.
  ASSERT_NE(doneAt, -1);
  EXPECT_GE(doneAt - start, 82 + 11);
  EXPECT_LE(doneAt - start, 101 + 11 + 4);
  EXPECT_EQ(Played(), (std::vector<std::string>{"StarClip"}));
}

// With nothing to fly the callback still waits: it has not run at 0.09 s, has run once by 0.14 s
// and does not run again.
TEST_F(RewardFlightTest, NoStarsCompleteAfterTheShortWait) {
  auto& stars = Stars();
  int calls = 0;
  stars.InitClaimStars(0, [&] { ++calls; }, true);
  game.StepSeconds(0.09);
  EXPECT_EQ(calls, 0);
  game.StepSeconds(0.05);
  EXPECT_EQ(calls, 1);
  game.StepSeconds(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(RewardFlightTest, OverlappingClaimFlightsEachCompleteOnceAfterTheirOwnStars) {
  auto& stars = Stars();
  std::vector<std::string> done;
  stars.InitClaimStars(5, [&] { done.push_back("timer"); }, true);
  game.StepSeconds(0.5);
  stars.InitClaimStars(11, [&] { done.push_back("claim"); }, false);
  // At 1.25 s the first flight is past its latest completion of 1.16 s. The second is 0.75 s old,
  // below its shortest flight of 0.82 s, so all eleven stars are still counted.
  game.StepSeconds(0.75);  // the first five have landed, the eleven fly on
  EXPECT_EQ(done, (std::vector<std::string>{"timer"}));
  EXPECT_EQ(stars.StarsInFlight(), 11);
  game.StepSeconds(1);
  EXPECT_EQ(done, (std::vector<std::string>{"timer", "claim"}));
  game.StepSeconds(2);
  EXPECT_EQ(done.size(), 2u);
}

TEST_F(RewardFlightTest, ARestartDropsEveryPendingCompletion) {
  auto& stars = Stars();
  int calls = 0;
  stars.InitClaimStars(3, [&] { ++calls; }, true);
  stars.InitClaimStars(0, [&] { ++calls; }, false);
  // Early enough that both the three-star flight and the empty one are still waiting, so
  // StopAction has two callbacks to drop.
  game.StepSeconds(0.05);
  stars.StopAction();
  game.StepSeconds(2);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Icons(), 0);
}

TEST_F(RewardFlightTest, ComboStarsFlyAndLeaveSilently) {
  auto& stars = Stars();
  stars.InitComboStars(4, {0, 0, 0});
  EXPECT_EQ(Icons(), 4);
  game.StepSeconds(1.2);
  EXPECT_EQ(Icons(), 0);
  EXPECT_TRUE(Played().empty());
}

TEST_F(RewardFlightTest, EachVariantShowsOnlyItsOwnFlights) {
  auto& stars = Stars();
  stars.Init(10);
  EXPECT_EQ(Icons(), 0);
  // The star manager is removed and a frame stepped before the gold one is built. Icons() is not
  // called in between, as parent still refers to the old canvas.
  Engine::Destroy(stars.Owner());
  game.StepFrames(1);
  auto& gold = MakeFlights<GoldAnimationController>();
  game.StepFrames(1);
  gold.InitComboStars(3, {0, 0, 0});
  // An empty callback is accepted here.
  gold.InitClaimStars(3, {}, false);
  EXPECT_EQ(Icons(), 0);
  gold.Init(6);
  EXPECT_EQ(Icons(), 6);
  game.StepSeconds(1.3);
  EXPECT_EQ(Icons(), 0);
}

TEST_F(RewardFlightTest, WithSoundOffNoFlightPlaysASound) {
  // Both managers are given the same settings object, so one switch mutes the stars and then the
  // gold.
  settings.SetIsSoundOn(false);
  auto& stars = Stars();
  stars.InitClaimStars(3, {}, true);
  Engine::Destroy(stars.Owner());
  game.StepFrames(1);
  auto& gold = MakeFlights<GoldAnimationController>();
  game.StepFrames(1);
  gold.Init(20);
  game.StepSeconds(1.5);
  EXPECT_TRUE(Played().empty());
}

// Coins inside a paused popup: a burst around the parent's centre, one clink
// only with sound on, every coin gone after its flight on real time.
TEST_F(RewardFlightTest, PopupCoinsBurstAroundThePopupAndFlyWhilePaused) {
  // The first pass's panel is not destroyed, but parent moves to the new one. The played list is
  // cleared, so the second pass starts from zero sounds.
  for (bool sound : {true, false}) {
    SCOPED_TRACE(sound);
    settings.SetIsSoundOn(sound);
    Engine::Audio::AudioOutput::Current().ClearPlayed();
    PopupGoldAnimationController* coins = nullptr;
    {
      Engine::World::WakeHold hold(game.game().Objects());
      RectTransform& panel = MakeRect("Panel", nullptr, {800, 800});
      panel.Owner().Add<Engine::Audio::AudioSource>();
      parent = &MakeRect("Coins", &panel, {0, 0});
      RectTransform& coin = MakeRect("Coin", nullptr, {40, 40});
      coin.Owner().SetActive(false);
      coins = &panel.Owner().Add<PopupGoldAnimationController>();
      coins->animationPrefab = &coin.Owner();
      coins->animationParent = parent;
      coins->targetRect = &MakeRect("Counter", &panel, {80, 80});
      coins->audioSource = panel.Owner().Get<Engine::Audio::AudioSource>();
      coins->audioClip = &Clip(sound ? "CoinOn" : "CoinOff");
      coins->settings = &settings;
    }
    game.StepFrames(1);
    Engine::Time::SetScale(0);
    coins->InitPopupGold(8);
    ASSERT_EQ(Icons(), 8);
    for (int i = 0; i < static_cast<int>(parent->ChildCount()); ++i) {
      auto* rect = RectTransform::Of(parent->Child(i));
      // Positions are relative to the parent, so their length is the distance from the burst's
      // centre. The coins must be active although the template is not.
      EXPECT_LE(glm::length(rect->AnchoredPosition()), PopupGoldAnimationController::BurstRadius);
      EXPECT_TRUE(rect->Owner().IsActive());
    }
    game.StepFrames(1);
    EXPECT_EQ(Played().size(), sound ? 1u : 0u);
    game.StepSeconds(1.3);
    EXPECT_EQ(Icons(), 0);
    // Restored so that the next pass sets up and steps its first frame at normal speed.
    Engine::Time::SetScale(1);
  }
}

}  // namespace
}  // namespace Vessik::UI::Animations
