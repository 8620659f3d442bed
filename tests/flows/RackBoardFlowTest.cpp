// A level of the rack board played through the pointer router, as a player
// taps: the spawn, the rack, merges, the cleared board, and the faults that
// must not come back.
#include <gtest/gtest.h>

#include <set>

#include "../board/BoardFixture.h"
#include "platform/engine/Time.h"

namespace Vessik::Testing {
namespace {

// Whole levels are played by tapping toys and stepping frames, then judged by what was counted,
// paid, shown and reported. The constructor loads the board, subscribes two counters to the pool's
// finish event and the rack's match event, and sets the stars to zero, so the expected totals are
// absolute. Tests fill the board through the spawner or with PlaceToys, send toys to the rack, and
// wait for merges and flights to end before they read results. A restart is made of two calls,
// RestartLevel on the pool and then ClearSlotsList on the rack.
class RackBoardFlowTest : public BoardFixture {
 protected:
  RackBoardFlowTest() {
    LoadBoard();
    finished = Pool().PoolFinished.Subscribe(listener, [this] { ++finishedCount; });
    matched = Rack().Matched.Subscribe(listener, [this](glm::vec3) { ++matchedCount; });
    stars = &Asset<Economy::Resource>("LevelStars");
    stars->SetAmount(0);
  }

  // Sends every toy of the kind still on the board, waiting for each flight.
  void SendAll(const std::string& toyId) {
    // The bound keeps a toy that never reaches a slot from looping forever. Three waiting toys
    // take three sends, and the fourth pass finds none and returns. A kind that is already gone
    // returns on the first pass.
    for (int tries = 0; tries < 10; ++tries) {
      bool any = false;
      // Toys in the rack are still listed under their kind, so only those outside a slot count as
      // left to send.
      for (auto& toy : ToysOf(toyId)) any |= !toy->Get<Tavolin::ToyPicker>()->isInSlot;
      if (!any) return;
      ASSERT_TRUE(SendKind(toyId)) << "no toy of " << toyId << " could be tapped";
    }
  }
  void WaitForTheRackToRest() {
    // Both conditions are needed: a toy can still be flying when no merge runs, and its landing
    // may start one.
    harness.StepUntil([&] { return !Rack().IsMatching() && !Tavolin::ToyHolder::Instance()->IsAnyToyMoving(); });
    harness.StepFrames(20);
  }

  int finishedCount = 0;
  int matchedCount = 0;
  Economy::Resource* stars = nullptr;
  // Declared after the counters, so the connections are destroyed before the integers their
  // callbacks write to.
  Engine::Connection finished, matched;
};

TEST_F(RackBoardFlowTest, ALevelSpawnsInGroupsIsPlayedThroughTheRackAndClearedOnce) {
  SetLevel(5);
  // The flag starts true, so the later check for false passes only if the callback ran and saw the
  // registry unarmed.
  bool completed = false, armedAtCompletion = true;
  Spawner().SpawnToys(10, [&] {
    completed = true;
    armedAtCompletion = Pool().IsArmed();
  });
  std::set<std::string> seen;
  std::vector<double> groups;
  harness.StepUntil([&] {
    bool fresh = false;
    // Kinds that first appear in the same frame add a single entry to groups. Ten entries for ten
    // kinds therefore mean that each kind came in a frame of its own.
    for (const auto& [id, toys] : Pool().Kinds()) fresh |= seen.insert(id).second;
    if (fresh) groups.push_back(game().Frame().gameSeconds);
    return completed;
  });
  EXPECT_EQ(groups.size(), 10u) << "ten kinds, a pause after each";
  EXPECT_FALSE(armedAtCompletion);
  // Arming comes after the completion callback, so one more frame is needed before it can be seen.
  harness.StepFrames(1);
  EXPECT_TRUE(Pool().IsArmed());
  for (const auto& [id, toys] : Pool().Kinds()) EXPECT_EQ(toys.size(), 3u) << id;
  WaitForBoardToSettle();

  std::vector<std::string> kinds;
  for (const auto& [id, toys] : Pool().Kinds()) kinds.push_back(id);
  const std::string a = kinds[0], b = kinds[1];
  ASSERT_TRUE(SendKind(a));
  ASSERT_TRUE(SendKind(b));
  // The rack holds a, b at this point. The second a goes in before b, which gives a, a, b, and the
  // third one completes the triple and leaves b alone.
  ASSERT_TRUE(SendKind(a));
  EXPECT_EQ(RackKinds(), (std::vector<std::string>{a, a, b})) << "inserted after the last toy of its kind";
  ASSERT_TRUE(SendKind(a));
  WaitForTheRackToRest();
  EXPECT_EQ(RackKinds(), std::vector<std::string>{b});
  EXPECT_TRUE(ToysOf(a).empty());
  EXPECT_EQ(stars->Amount(), 1) << "the combo count, paid before it rises";
  EXPECT_EQ(combo->ComboCount(), 2);
  EXPECT_EQ(flights->counts, std::vector<std::int32_t>{1});
  EXPECT_EQ(vibration->played, std::vector<Engine::Services::Vibration>{Engine::Services::Vibration::Peek});
  EXPECT_EQ(InterstitialRequests(), 1);

  // Kind a has merged already and is passed over, while b has one toy in the rack and needs two
  // more. The nine merges here and the one before make the ten expected below.
  for (const auto& kind : kinds) SendAll(kind);
  WaitForTheRackToRest();
  EXPECT_EQ(matchedCount, 10);
  EXPECT_EQ(Pool().ToyCount(), 0);
  EXPECT_EQ(finishedCount, 1);
  EXPECT_EQ(InterstitialRequests(), 10);

  // The next spawn arms the registry again; a restart then raises nothing.
  bool again = false;
  Spawner().SpawnToys(3, [&] { again = true; });
  harness.StepUntil([&] { return again; });
  harness.StepFrames(1);
  Pool().RestartLevel();
  Rack().ClearSlotsList();
  // A few frames pass so that a finish event raised late by the emptied pool would still be
  // counted.
  harness.StepFrames(5);
  EXPECT_EQ(finishedCount, 1);
}

TEST_F(RackBoardFlowTest, AKindCompletedDuringAMergeMergesAfterItOnceAndEachIsPaidOnce) {
  PlaceToys({"TealBallToy", "MagentaBlockToy"}, 3);
  // These toys do not come from SpawnToys, so the finish event is made ready by hand for the
  // single count expected at the end.
  Pool().ResetPoolFinishEventInvoking();
  // Two toys of each kind leave both one short of a merge, so the next teal ball starts the first
  // merge and the next magenta block completes the second kind.
  for (const char* kind : {"teal_ball", "teal_ball", "magenta_block", "magenta_block"}) ASSERT_TRUE(SendKind(kind));
  ASSERT_TRUE(SendKind("teal_ball"));
  ASSERT_TRUE(harness.StepUntil([&] { return Rack().IsMatching(); }));
  // A bare tap is used because SendKind waits for the flight, and the merge could be over by then.
  ASSERT_TRUE(TapToyOfKind("magenta_block")) << "sent while the first merge runs";
  WaitForTheRackToRest();
  EXPECT_EQ(matchedCount, 2);
  // The first merge pays 1 and raises the combo to 2, so the second pays 2 and the total is 3.
  // Paying either merge twice would change the sum.
  EXPECT_EQ(stars->Amount(), 1 + 2);
  EXPECT_EQ(flights->counts, (std::vector<std::int32_t>{1, 2}));
  EXPECT_TRUE(Rack().GetTavolinObjectList().empty());
  EXPECT_EQ(finishedCount, 1);
}

TEST_F(RackBoardFlowTest, ARestartStopsMergesAndFlightsSoNothingPaysLaterAndInputIsFree) {
  PlaceToys({"TealBallToy", "LimeDrumToy"}, 3);
  ASSERT_TRUE(SendKind("teal_ball"));
  ASSERT_TRUE(SendKind("teal_ball"));
  ASSERT_TRUE(SendKind("teal_ball"));
  // Stepping stops as soon as the merge begins, so the restart catches it before it has paid.
  ASSERT_TRUE(harness.StepUntil([&] { return Rack().IsMatching(); }));
  ASSERT_TRUE(TapToyOfKind("lime_drum"));  // in flight at the restart
  Pool().RestartLevel();
  Rack().ClearSlotsList();
  // A full second gives a surviving merge or flight time to land and pay, which the zero counts
  // below would reveal.
  harness.StepSeconds(1);
  EXPECT_EQ(matchedCount, 0);
  EXPECT_EQ(stars->Amount(), 0);
  EXPECT_FALSE(Rack().IsMatching());
  EXPECT_FALSE(Tavolin::ToyHolder::Instance()->IsAnyToyMoving());
  EXPECT_EQ(InterstitialRequests(), 0);

  PlaceToys({"TealBallToy"}, 3);
  SendAll("teal_ball");
  WaitForTheRackToRest();
  EXPECT_EQ(matchedCount, 1) << "the rack plays on after the restart";
}

TEST_F(RackBoardFlowTest, AFullRackWithoutAMergeStopsPlayAndDecliningFailsTheLevel) {
  SetLevel(12);
  Ads::AdsManager::Instance()->ShowBanner();  // as the level start does
  // The banner must be up first, or finding it hidden once the popup opens would prove nothing.
  ASSERT_TRUE(Ads::AdsManager::Instance()->isBannerShowed());
  std::vector<const char*> kinds{"TealBallToy", "MagentaBlockToy", "LimeDrumToy", "WhiteConeToy",
                                 "IndigoRingToy", "TealPillToy", "MagentaStarToy", "LimeHeartToy"};
  // One toy of each of eight kinds rules out any merge. Seven fill the rack and the eighth stays
  // on the board to test the refusal.
  PlaceToys(kinds, 1);
  for (const char* id : {"teal_ball", "magenta_block", "lime_drum", "white_cone", "indigo_ring", "teal_pill"}) {
    ASSERT_TRUE(SendKind(id));
    // Checked after each of the first six sends, so the popup cannot come before the seventh slot
    // is taken.
    EXPECT_FALSE(IsOpen("OutOfBoxPopup"));
  }
  ASSERT_TRUE(SendKind("magenta_star"));
  harness.StepUntil([&] { return IsOpen("OutOfBoxPopup"); }, 60);
  EXPECT_TRUE(IsOpen("OutOfBoxPopup"));
  EXPECT_TRUE(Rack().IsSlotsAreFull());
  EXPECT_TRUE(Levels::LevelTimeManager::IsGamePaused());
  EXPECT_EQ(Engine::Time::Scale(), 0);
  EXPECT_FALSE(Ads::AdsManager::Instance()->isBannerShowed());
  EXPECT_EQ(analytics->designEvents.back().name, "fill_all_slots");
  // The result is not asserted, since what matters is that the rack and the toy are unchanged
  // afterwards.
  TapToyOfKind("lime_heart");
  EXPECT_EQ(Rack().GetTavolinObjectList().size(), 7u) << "the rack takes no eighth toy";
  EXPECT_FALSE(ToysOf("lime_heart").front()->Get<Tavolin::ToyPicker>()->isInSlot);

  ClickNegative("OutOfBoxPopup");
  EXPECT_TRUE(Asset<Levels::FailStatusHolder>("FailStatusHolder").FailStatus());
  EXPECT_TRUE(IsOpen("FailedPopup"));
  EXPECT_TRUE(Ads::AdsManager::Instance()->isBannerShowed());
  const auto& fail = analytics->designEvents.back();
  // The level number is padded to three digits, so level 12 is reported as 012. The value 8 is the
  // seven toys in the rack plus the lime heart.
  EXPECT_EQ(fail.name, "fail_level012:filled_all_slots");
  EXPECT_EQ(fail.value, 8.0f) << "every kind still on the board, the rack's included";
}

}  // namespace
}  // namespace Vessik::Testing
