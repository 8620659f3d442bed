// Quorrel's pair board played from start-up by drags, as a finger would:
// the tutorial grid and hand, pairs placed on the match zone, the win into
// level 2, a time-up, the hint, the magnet and the saved board.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "PairBoardFixture.h"
#include "economy/PowerUp.h"
#include "foundation/SaveDataLogger.h"
#include "foundation/Settings.h"
#include "platform/audio/AudioOutput.h"
#include "ui/TutorialImageController.h"

namespace Vessik::Testing {
namespace {

using Engine::Services::Vibration;

// Plays whole rounds on the pair board and checks what the match zone, the toy pool, the popups,
// the clock and the logs hold after each action. The tests move toys by PlaceOnMatcher, PlacePair
// or ClearTheBoard and let game time pass by stepping the harness, so the waits between actions
// are part of what is tested. Start returns once toys lie on the board; the two tests that must
// change the game before that point build their harness by hand. Toys that may be destroyed on the
// way are held by ObjectRef, which turns false when its object is gone.
class PairBoardFlowTest : public PairBoardFixture {};

TEST_F(PairBoardFlowTest, LevelOneIsPlayedByPlacingPairsOnTheMatcherAndItsWinLeadsToLevelTwo) {
  Start(1);
  // Four kinds of two, in two columns.
  ASSERT_EQ(Pool().Kinds().size(), 4u);
  // Settled toys do not rest at exactly equal places, so x is scaled by ten and rounded: 1.48 and
  // 1.52 both become 15 and count as one column.
  std::set<int> columns;
  for (const auto& [id, toys] : Pool().Kinds()) {
    EXPECT_EQ(toys.size(), 2u) << id;
    for (const auto& toy : toys) columns.insert(static_cast<int>(std::round(toy->transform().Position().x * 10)));
  }
  EXPECT_EQ(columns.size(), 2u);

  // The hand shows over a toy and slides towards the matcher.
  auto* hand = Engine::FindNamed("TutorialHand");
  ASSERT_NE(hand, nullptr);
  // The canvas that shows or hides the hand sits on the hand's parent object, not on the hand
  // itself.
  auto* handCanvas = hand->transform().Parent()->Owner().Get<Engine::Widgets::Canvas>();
  EXPECT_TRUE(handCanvas->IsEnabled());
  auto& handRect = *dynamic_cast<Engine::Widgets::RectTransform*>(&hand->transform());
  auto& tutorial = *hand->Get<UI::TutorialImageController>();
  // The matcher's world position is turned into the hand canvas's own coordinates, so that it can
  // be compared with the hand's anchored position.
  glm::vec2 matcherOnCanvas = tutorial.GetAnchoredPosition(Zone().transform().Position());
  // Over one cycle and a half it comes close to the matcher and goes back to its toy.
  float nearest = 1e9f, farthest = 0;
  // The hand is in motion, so no single frame tells its path. The smallest and largest distance
  // are gathered over 120 frames, and the first frame replaces both starting values.
  for (int frame = 0; frame < 120; ++frame) {
    harness->StepFrames(1);
    float distance = glm::distance(handRect.AnchoredPosition(), matcherOnCanvas);
    nearest = std::min(nearest, distance);
    farthest = std::max(farthest, distance);
  }
  EXPECT_LT(nearest, 30) << "the hand slides to the matcher";
  EXPECT_GT(farthest, 200) << "from a toy on the board";

  // Listen to the zone's events in order.
  std::vector<std::string> order;
  Engine::Object listener;
  int stars0 = Stars().Amount();
  // Both handlers append to one list, which keeps the order between the two events. They stay
  // subscribed for the whole test, so the list is compared before ClearTheBoard adds the later
  // pairs to it.
  auto placed = Zone().ToyPlaced.Subscribe(listener, [&](glm::vec3, glm::quat) { order.push_back("placed"); });
  auto matched = Zone().Matched.Subscribe(listener, [&] { order.push_back("matched"); });

  const std::string kind = Pool().Kinds().front().first;
  auto toys = ToysOf(kind);
  ASSERT_EQ(toys.size(), 2u);
  // Both toys are destroyed during the match. The references can still be asked afterwards whether
  // their toy exists, where the plain pointers in the list would dangle.
  Engine::ObjectRef<Engine::SceneObject> first(*toys[0]), second(*toys[1]);
  glm::vec3 slotA = Zone().firstSlot->Position(), slotB = Zone().secondSlot->Position();
  ASSERT_TRUE(PlaceOnMatcher(*first));
  harness->StepSeconds(0.4);
  ASSERT_NE(Zone().ToyInFirstSlot(), nullptr);
  EXPECT_EQ(&Zone().ToyInFirstSlot()->Owner(), first.Get());
  EXPECT_EQ(Zone().ToyIdInFirstSlot(), kind);
  EXPECT_EQ(order, std::vector<std::string>{"placed"});
  // Slot 1 is the nearer one.
  glm::vec3 at = first->transform().Position();
  // Only x and z are compared, so the height at which the toy rests does not count towards which
  // slot is nearer.
  EXPECT_LE(glm::distance(glm::vec2(at.x, at.z), glm::vec2(Zone().firstSlot->Position().x, Zone().firstSlot->Position().z)),
            glm::distance(glm::vec2(at.x, at.z), glm::vec2(Zone().secondSlot->Position().x, Zone().secondSlot->Position().z)));
  // Which of the two places serves as slot 1 may depend on the toy, so either position recorded
  // before the placement is accepted.
  EXPECT_TRUE((Zone().firstSlot->Position() == slotA) || (Zone().firstSlot->Position() == slotB));

  // The hand now points at the partner: it starts where the camera sees it.
  harness->StepSeconds(0.2);
  EXPECT_TRUE(handCanvas->IsEnabled());
  glm::vec2 partnerOnCanvas = tutorial.GetAnchoredPosition(second->transform().Position());
  // The hand passes its starting point again and again. Stepping stops at the first frame within
  // one unit of the partner, and the next line measures that same frame.
  harness->StepUntil([&] { return glm::distance(handRect.AnchoredPosition(), partnerOnCanvas) < 1; }, 120);
  EXPECT_LT(glm::distance(handRect.AnchoredPosition(), partnerOnCanvas), 1);

  // The combo is read before the second toy goes in, because the stars are paid by the combo as it
  // stood then. With a combo of 1, one star is added and the combo becomes 2.
  int comboBefore = Combo();
  // Vibrations from the first placement are dropped here, so the list compared later holds just
  // those of the second toy and the merge.
  vibration->played.clear();
  Asset<Core::Settings>("Settings").SetIsSoundOn(true);
  // Counts over the whole list of played sounds, so the calls before and after the second
  // placement, 0 and then 1, show what that placement added.
  auto matchSounds = [] {
    const auto& played = Engine::Audio::AudioOutput::Current().Played();
    return std::count_if(played.begin(), played.end(), [](const auto& sound) { return sound.clip == "CorrectMatchSound"; });
  };
  EXPECT_EQ(matchSounds(), 0) << "slot 1 takes its toy in silence";
  ASSERT_TRUE(PlaceOnMatcher(*second));
  harness->StepFrames(3);
  EXPECT_EQ(matchSounds(), 1);
  // Taken into slot 2: stars by the old combo, then the combo, then the interstitial request.
  EXPECT_EQ(Stars().Amount(), stars0 + comboBefore);
  EXPECT_EQ(Combo(), comboBefore + 1);
  EXPECT_EQ(Sent("Click_Inter"), 1);
  // The full sequence for one pair is placed, placed, matched. The second arrival is awaited on
  // its own, before the merge adds its event.
  ASSERT_TRUE(harness->StepUntil([&] { return order.size() == 2; }, 30));
  EXPECT_EQ(order.back(), "placed");
  // The reference turns false in the frame slot 1's toy is destroyed, and by then the matched
  // event must already have been sent.
  ASSERT_TRUE(harness->StepUntil([&] { return !first; }, 30)) << "slot 1's toy is removed at the merge point";
  EXPECT_EQ(order.back(), "matched");
  EXPECT_NE(Engine::FindNamed("MatchEffect(Clone)"), nullptr) << "the match bursts at the merge point";
  EXPECT_NE(Engine::FindNamed("ToyPlaceEffect(Clone)"), nullptr) << "and the toy's arrival puffs";
  EXPECT_EQ(Zone().ToyIdInFirstSlot(), Toys::Matcher::EmptySlotId);
  EXPECT_EQ(vibration->played, (std::vector<Vibration>{Vibration::Pop, Vibration::Peek}));
  // The partner sinks below the merge point and is gone.
  ASSERT_TRUE(second);
  // The partner outlives the merge: after 0.6 s it still exists and is lower than here, and after
  // another 0.7 s, 1.3 s in all, it is gone.
  float y = second->transform().Position().y;
  harness->StepSeconds(0.6);
  ASSERT_TRUE(second);
  EXPECT_LT(second->transform().Position().y, y);
  harness->StepSeconds(0.7);
  EXPECT_FALSE(second);
  EXPECT_EQ(Pool().Kinds().size(), 3u);

  // The rest of the board, then the win's claim popup and the next level.
  ClearTheBoard();
  ASSERT_EQ(LiveToys(), 0);
  EXPECT_FALSE(handCanvas->IsEnabled());
  ASSERT_TRUE(harness->StepUntil([&] { return IsOpen("ClaimStarPopup") || IsOpen("OldClaimStarPopup"); }, 900));
  // The level has already moved on when the claim popup opens; claiming the stars is not what
  // advances it.
  EXPECT_EQ(Asset<Levels::LevelProgress>("LevelProgress").CurrentLevel(), 2);
  ASSERT_TRUE(harness->TapWhenShown("ClaimStarPopupClaim"));
  // The booster popup stands between the claim and the next board, and its play button is what
  // lets the new toys be laid.
  ASSERT_TRUE(harness->TapWhenShown("PowerUpChoicePopupInGamePlay"));
  WaitForToys();
  // Level 2: one pair, nine seconds, and no hand.
  ASSERT_EQ(Pool().Kinds().size(), 1u);
  EXPECT_EQ(Pool().Kinds().front().second.size(), 2u);
  // The clock may already run while WaitForToys lets the toys settle for a second, so a range is
  // accepted: nine seconds less that one gives about 8, between 7 and 9.
  EXPECT_LE(Levels::LevelTimeManager::Instance()->LevelTime(), 9);
  EXPECT_GE(Levels::LevelTimeManager::Instance()->LevelTime(), 7);
  EXPECT_FALSE(handCanvas->IsEnabled());
  EXPECT_EQ(Errors(), "");
}

TEST_F(PairBoardFlowTest, ATimeUpAtLevelTwoEndsInTheFailPopupWhoseReplayLaysANewPair) {
  Start(2);
  ASSERT_EQ(LiveToys(), 2);
  auto* handCanvas = Engine::FindNamed("TutorialHandCanvas")->Get<Engine::Widgets::Canvas>();
  // The flag is gathered inside the wait's condition, so a hand that shows for a few frames and
  // hides again before the time runs out is still noticed.
  bool handShown = false;
  ASSERT_TRUE(harness->StepUntil([&] {
    handShown |= handCanvas->IsEnabled();
    return IsOpen("TimeIsUpPopup");
  }, 900));
  EXPECT_FALSE(handShown) << "the hand is level 1's only";
  harness->StepSeconds(0.5);
  ASSERT_TRUE(harness->Tap("TimeIsUpPopupClose"));
  harness->StepSeconds(0.3);
  ASSERT_TRUE(IsOpen("FailedPopup"));
  EXPECT_EQ(Engine::FindNamed("FailedPopupHome"), nullptr) << "Quorrel has no home to go to";
  ASSERT_TRUE(harness->Tap("FailedPopupReplay"));
  ASSERT_TRUE(harness->TapWhenShown("PowerUpChoicePopupInGamePlay"));
  WaitForToys();
  EXPECT_FALSE(IsOpen("FailedPopup"));
  // Two toys, not four: the pair left from the lost round must be cleared away before the new one
  // is laid.
  EXPECT_EQ(LiveToys(), 2);
  // The clock had run out in the lost round, so more than five seconds left shows that the replay
  // set it anew.
  EXPECT_GT(Levels::LevelTimeManager::Instance()->LevelTime(), 5);
  EXPECT_EQ(Zone().ToyIdInFirstSlot(), Toys::Matcher::EmptySlotId);
}

TEST_F(PairBoardFlowTest, TheHintButtonCompletesThePairOfTheToyInSlotOne) {
  Start(3);
  auto& hint = Asset<Economy::PowerUp>("HintPowerUp");
  hint.SetCount(2);
  const std::string kind = Pool().Kinds().front().first;
  auto toys = ToysOf(kind);
  ASSERT_EQ(toys.size(), 2u);
  // The hint completes the pair of whatever toy waits in slot 1, so one has to be placed there
  // before the button is tapped.
  ASSERT_TRUE(PlaceOnMatcher(*toys[0])) << AllLogs();
  harness->StepSeconds(0.4);
  ASSERT_EQ(Zone().ToyIdInFirstSlot(), kind);
  int stars = Stars().Amount();
  ASSERT_TRUE(harness->Tap("HintPowerUpButton")) << AllLogs();
  EXPECT_EQ(hint.Count(), 1);
  EXPECT_EQ(Sent("use_hint"), 1);
  harness->StepSeconds(2);
  EXPECT_TRUE(ToysOf(kind).empty());
  // The hint's match pays like a dragged one: it is the first of the round, so it adds a single
  // star.
  EXPECT_EQ(Stars().Amount(), stars + 1);
}

TEST_F(PairBoardFlowTest, ABoardLeftByAFocusLossComesBackAfterARestartWithItsSlottedToyOnTheBoard) {
  Start(3);
  const std::string kind = Pool().Kinds().front().first;
  ASSERT_TRUE(PlaceOnMatcher(*ToysOf(kind)[0]));
  harness->StepSeconds(0.4);
  ASSERT_EQ(Zone().ToyIdInFirstSlot(), kind);
  // The toy in slot 1 is still in the pool and is counted here, so the restored board must have it
  // back among the others.
  int toys = LiveToys();
  harness->LoseFocus();
  // The save started by the focus loss has to be finished before the restart, or the relaunched
  // game could find no board to restore.
  harness->WaitForSaves();
  EXPECT_TRUE(Asset<Core::SaveDataLogger>("SaveDataLogger").HaveSavedObjectData());
  // Relaunch passes level 0 to Launch, which then leaves the stored level as it is instead of
  // setting one.
  Relaunch();
  EXPECT_EQ(LiveToys(), toys);
  EXPECT_EQ(ToysOf(kind).size(), 2u);
  harness->StepSeconds(2);
  EXPECT_EQ(Zone().ToyIdInFirstSlot(), Toys::Matcher::EmptySlotId) << "a restored toy is not taken without a throw";
  EXPECT_EQ(LiveToys(), toys);
}

TEST_F(PairBoardFlowTest, AHintWithoutAMatcherOnItsObjectWarnsAndGivesItsUnitBack) {
  Start(3);
  auto& hint = Asset<Economy::PowerUp>("HintPowerUp");
  hint.SetCount(1);
  // Zone() must not be called after this line, since it dereferences the Matcher that is destroyed
  // here. The frame stepped next lets the removal take effect.
  Engine::Destroy(Zone());
  harness->StepFrames(1);
  int toys = LiveToys();
  ASSERT_TRUE(harness->Tap("HintPowerUpButton"));
  // One unit was set above, so a count of 1 after the tap means that nothing was spent, and no
  // use_hint event may be sent either.
  EXPECT_EQ(hint.Count(), 1) << "the unit is given back";
  EXPECT_TRUE(harness->logs().Contains(Engine::LogLevel::Warning, "The pair hint has no Matcher"));
  EXPECT_EQ(Sent("use_hint"), 0);
  harness->StepSeconds(1);
  EXPECT_EQ(LiveToys(), toys);
}

}  // namespace
}  // namespace Vessik::Testing

namespace Vessik::Testing {
namespace {

// A board whose match zone carries no "Matcher" tag: the hand warns and stays hidden; play goes on.
TEST_F(PairBoardFlowTest, WithoutATaggedMatcherTheHandWarnsAndStaysHidden) {
  // Start would return only after the toys are out, too late to take the tag away, so its steps
  // are repeated here. Analytics and vibration are not installed, which leaves their pointers
  // null: Sent cannot be used in this test.
  TestGameOptions options;
  options.edition = "quorrel";
  harness = std::make_unique<TestGame>(options);
  Engine::Screen::State().SetSize(1080, 1920);
  Scenes::StartGame(game());
  // Stepping stops in the first frame the tagged zone exists, so the tag is gone before the hand
  // looks for it.
  ASSERT_TRUE(harness->StepUntil([] { return Engine::FindTagged("Matcher") != nullptr; }, 600));
  Engine::FindTagged("Matcher")->SetTag("Untagged");
  WaitForToys();
  EXPECT_TRUE(harness->logs().Contains(Engine::LogLevel::Warning, "The tutorial hand finds no Matcher"));
  auto* hand = Engine::FindNamed("TutorialHand");
  ASSERT_NE(hand, nullptr);
  EXPECT_FALSE(hand->transform().Parent()->Owner().Get<Engine::Widgets::Canvas>()->IsEnabled());
  harness->StepSeconds(1);
  EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace Vessik::Testing

namespace Vessik::Testing {
namespace {

TEST_F(PairBoardFlowTest, TheMagnetBoosterDrawsPairsOffTheBoard) {
  TestGameOptions options;
  options.edition = "quorrel";
  harness = std::make_unique<TestGame>(options);
  Engine::Screen::State().SetSize(1080, 1920);
  analytics = &Engine::Services::RecordingAnalytics::Install(game());
  // The assets are loaded on their own before the first scene, so that the magnet's count, its use
  // and the level are set by the time the board starts and reads them.
  game().LoadAssets();
  auto& magnet = Asset<Economy::PowerUp>("MagnetPowerUp");
  magnet.SetCount(3);
  magnet.SetIsInUse(true);
  Asset<Levels::LevelProgress>("LevelProgress").SetCurrentLevel(3);
  game().Scenes().SetTable(Scenes::SceneTable());
  game().Scenes().Load(Scenes::FirstScene);
  // One pair: the magnet draws it, and the board is cleared without a drag.
  ASSERT_TRUE(harness->StepUntil([&] { return Levels::GameplayManager::InstanceExists() && LiveToys() > 0; }, 900));
  // An empty board also counts zero toys before any are laid, so this wait means something only
  // after the one above has seen toys.
  ASSERT_TRUE(harness->StepUntil([&] { return LiveToys() == 0; }, 600));
  ASSERT_TRUE(harness->StepUntil([&] { return IsOpen("ClaimStarPopup") || IsOpen("OldClaimStarPopup"); }, 900));
}

}  // namespace
}  // namespace Vessik::Testing

namespace Vessik::Testing {
namespace {

// Quorrel has no showcase scene: a win whose next level brings new kinds
// opens the claim popup at once, and the claim leads to the booster popup.
TEST_F(PairBoardFlowTest, AWinWhoseNextLevelUnlocksKindsOpensTheClaimPopupAtOnce) {
  Start(2);
  // The test rests on this: from level 2 the next level must bring new kinds, or the win would not
  // take the road being checked.
  ASSERT_FALSE(Levels::GameplayManager::Instance()->toySpawner->GetToysForNextLevel().empty()) << "level 3 unlocks kinds";
  ClearTheBoard();
  ASSERT_EQ(LiveToys(), 0);
  ASSERT_TRUE(harness->StepUntil([&] { return IsOpen("ClaimStarPopup") || IsOpen("OldClaimStarPopup"); }, 900));
  EXPECT_TRUE(harness->logs().Contains(Engine::LogLevel::Info, "ShowLevelEndPopups1"));
  // Either claim popup may open after a win, so the button is chosen to match the one that did.
  const char* claim = IsOpen("ClaimStarPopup") ? "ClaimStarPopupClaim" : "OldClaimStarPopupClaim";
  ASSERT_TRUE(harness->TapWhenShown(claim));
  ASSERT_TRUE(harness->StepUntil([&] { return IsOpen("PowerUpChoicePopupInGame"); }, 300));
  EXPECT_FALSE(IsOpen("UnlockedToysPopup"));
  ASSERT_TRUE(harness->TapWhenShown("PowerUpChoicePopupInGamePlay"));
  WaitForToys();
  EXPECT_EQ(Asset<Levels::LevelProgress>("LevelProgress").CurrentLevel(), 3);
  EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace Vessik::Testing

namespace Vessik::Testing {
namespace {

TEST_F(PairBoardFlowTest, ThePauseButtonPausesThePairBoardAndItsPopupResumesIt) {
  Start(3);
  ASSERT_TRUE(harness->Tap("PauseButton"));
  harness->StepSeconds(0.3);
  ASSERT_TRUE(IsOpen("PausePopup"));
  EXPECT_TRUE(Levels::LevelTimeManager::IsGamePaused());
  EXPECT_EQ(Engine::FindNamed("PausePopupHome"), nullptr) << "Quorrel has no home to go to";
  const std::string kind = Pool().Kinds().front().first;
  ASSERT_TRUE(harness->TapWhenShown("PausePopupClose"));
  harness->StepSeconds(0.3);
  EXPECT_FALSE(IsOpen("PausePopup"));
  EXPECT_FALSE(Levels::LevelTimeManager::IsGamePaused());
  // Placing a pair after the resume shows that the board takes drags again. PlacePair waits 1.8 s
  // after the second toy, long enough for the partner to sink and leave the pool.
  ASSERT_TRUE(PlacePair(kind));
  EXPECT_TRUE(ToysOf(kind).empty());
}

}  // namespace
}  // namespace Vessik::Testing

namespace Vessik::Testing {
namespace {

TEST_F(PairBoardFlowTest, AToyOfAnotherKindPlacedOnTheZoneIsPushedBackOntoTheBoard) {
  Start(1);
  auto kinds = Pool().Kinds();
  ASSERT_GE(kinds.size(), 2u);
  ASSERT_TRUE(PlaceOnMatcher(*ToysOf(kinds[0].first)[0]));
  harness->StepSeconds(0.4);
  ASSERT_EQ(Zone().ToyIdInFirstSlot(), kinds[0].first);
  Engine::ObjectRef<Engine::SceneObject> other(*ToysOf(kinds[1].first)[0]);
  ASSERT_TRUE(PlaceOnMatcher(*other));
  harness->StepSeconds(1.5);
  ASSERT_TRUE(other);
  // The board lies on the side of greater z, so a z more than one unit beyond the zone's means the
  // toy was really moved off it.
  EXPECT_GT(other->transform().Position().z, Zone().transform().Position().z + 1) << "pushed back towards the board";
  EXPECT_EQ(other->Get<Toys::ToyMovement>()->ZoneState(), Toys::MatchZoneState::Out);
  EXPECT_EQ(Zone().ToyIdInFirstSlot(), kinds[0].first);
  // Four kinds of two make eight: neither the refused toy nor the one waiting in slot 1 has been
  // removed.
  EXPECT_EQ(LiveToys(), 8);
}

}  // namespace
}  // namespace Vessik::Testing

namespace Vessik::Testing {
namespace {

// Two moves onto the matcher within half a second make one wait: the hand
// comes back 0.5 s after the first and its slide is not started over.
TEST_F(PairBoardFlowTest, MovesOntoTheMatcherWithinHalfASecondMakeASingleWaitOfTheHand) {
  Start(1);
  auto* hand = Engine::FindNamed("TutorialHand");
  ASSERT_NE(hand, nullptr);
  auto* canvas = hand->transform().Parent()->Owner().Get<Engine::Widgets::Canvas>();
  auto& rect = *dynamic_cast<Engine::Widgets::RectTransform*>(&hand->transform());
  // The event is raised directly because a drag takes many frames, and the times below are counted
  // from this exact moment.
  Zone().ToyMovedOntoMatcher.Invoke();
  EXPECT_FALSE(canvas->IsEnabled());
  harness->StepSeconds(0.3);
  Zone().ToyMovedOntoMatcher.Invoke();
  // This is 0.55 s after the first move. A wait begun again by the second move, at 0.3 s, would
  // keep the hand hidden until 0.8 s.
  harness->StepSeconds(0.25);
  ASSERT_TRUE(canvas->IsEnabled()) << "back 0.5 s after the first move";
  // Its pause over, it slides at 1.1 s; a second wait would have held it until 1.3 s.
  harness->StepSeconds(0.55);
  glm::vec2 before = rect.AnchoredPosition();
  harness->StepSeconds(0.1);
  EXPECT_TRUE(canvas->IsEnabled());
  EXPECT_GT(glm::distance(rect.AnchoredPosition(), before), 5) << "its slide is under way, not started over";
}

}  // namespace
}  // namespace Vessik::Testing
