// The level in progress saved when the application loses focus or quits,
// and the saved board laid out again, faults included.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "../board/BoardFixture.h"
#include "InLevelFixture.h"
#include "board/TavolinZoneClear.h"
#include "economy/PowerUp.h"
#include "economy/Resource.h"
#include "foundation/SaveDataLogger.h"
#include "level/SkillRank.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"

namespace Vessik::Testing {
namespace {

// Checks what a saved level holds, when a save is refused, and that the next play brings the same
// toys back. The first fixture drives the board scene directly: a test loses focus to have the
// game write the save, or writes one by hand with WriteSave, and Restore then hands it to the
// spawner. The second fixture makes the round trip through the menu, leaving by focus loss, kill
// or quit, and compares toy counts per kind from before and after. Both share the two toy loggers
// and the saved flag as assets, so a save must be written before the restore that reads it.
class SavedBoardFlowTest : public BoardFixture {
 protected:
  SavedBoardFlowTest() { LoadBoard(); }

  Data::ToyDataLogger& BoardLog() { return Asset<Data::ToyDataLogger>("ToyDataLogger"); }
  Data::ToyDataInSlotLogger& RackLog() { return Asset<Data::ToyDataInSlotLogger>("ToyDataInSlotLogger"); }
  bool Flag() { return Asset<Core::SaveDataLogger>("SaveDataLogger").HaveSavedObjectData(); }

  // Writes a saved board as the save step would.
  void WriteSave(const std::vector<std::pair<std::string, glm::vec3>>& rack,
                 const std::vector<std::pair<std::string, glm::vec3>>& board) {
    // Init is given a transform, not a vector, so a temporary object carries each position and
    // goes once it is recorded. The rack's logger passes as a ToyDataLogger too, which lets one
    // lambda fill both lists.
    auto record = [](Data::ToyDataLogger& log, const std::string& id, glm::vec3 at) {
      auto& marker = Engine::SceneObject::Create("marker");
      marker.transform().SetPosition(at);
      log.Init(id, marker.transform());
      Engine::Destroy(marker);
    };
    // Both lists are emptied first, so records of an earlier save cannot mix with the ones written
    // below.
    RackLog().ClearDatas();
    BoardLog().ClearDatas();
    // The rack's count is stored apart from its records, so it is set by hand to agree with the
    // number of toys recorded next.
    RackLog().SaveObjectListCount(static_cast<int>(rack.size()));
    for (const auto& [id, at] : rack) record(RackLog(), id, at);
    for (const auto& [id, at] : board) record(BoardLog(), id, at);
    RackLog().SaveData();
    BoardLog().SaveData();
  }
  // The index must be that of an existing slot; callers with more toys than slots wrap it
  // themselves.
  glm::vec3 Slot(int i) { return Rack().slots[i]->Position(); }
  // Lays spots out in rows of five, 1.5 apart in x and 1.6 apart in z. Index 7 is column 2 of row
  // 1, so it gives (0, 0.6, 2.6); the integer division picks the row.
  glm::vec3 BoardSpot(int i) { return {-3 + 1.5f * static_cast<float>(i % 5), 0.6f, 1 + 1.6f * static_cast<float>(i / 5)}; }

  // The spawner reports completion before the toys exist, so a few more frames are stepped for
  // them to appear. The live count is read inside the callback because it may have changed by the
  // time StepUntil returns.
  void Restore(bool* completedBeforeToys = nullptr) {
    bool done = false;
    Spawner().SpawnSavedObjects([&] {
      done = true;
      if (completedBeforeToys) *completedBeforeToys = LiveToyCount() == 0;
    });
    harness.StepUntil([&] { return done; });
    harness.StepFrames(4);
  }
};

TEST_F(SavedBoardFlowTest, LosingFocusSavesBoardRackAndSecondsAndTheRestoreLaysThemOutAgain) {
  SetLevel(5);
  PlaceToys({"MagentaBlockToy", "TealBallToy", "LimeDrumToy"}, 3);
  for (const char* id : {"teal_ball", "teal_ball", "magenta_block"}) ASSERT_TRUE(SendKind(id));
  // The rack is compared only after the flights end, with two frames more for it to settle.
  harness.StepUntil([&] { return !Tavolin::ToyHolder::Instance()->IsAnyToyMoving(); });
  harness.StepFrames(2);
  ASSERT_EQ(RackKinds(), (std::vector<std::string>{"teal_ball", "teal_ball", "magenta_block"}));
  countdown->SetLevelTime(40);
  // Remembers where each toy outside the rack lies. Three kinds of three make nine toys, and three
  // were sent to the rack, so six remain.
  std::vector<std::pair<std::string, glm::vec3>> onBoard;
  for (const auto& [id, toys] : Pool().Kinds()) {
    for (const auto& toy : toys) {
      if (!toy->Get<Tavolin::ToyPicker>()->isInSlot) onBoard.emplace_back(id, toy->transform().Position());
    }
  }
  ASSERT_EQ(onBoard.size(), 6u);

  harness.LoseFocus();
  EXPECT_TRUE(Flag());
  EXPECT_EQ(Asset<Data::LevelTimeLogger>("LevelTimeLogger").Time(), 40);
  harness.RegainFocus();

  Relaunch();
  EXPECT_TRUE(Flag());
  ASSERT_EQ(RackLog().Count(), 3);
  // The rack is saved kind by kind, not in the order of its slots: shown as teal, teal, magenta,
  // it is stored as magenta, teal, teal, and the restored rack is expected in that stored order.
  std::vector<std::string> rackIds;
  for (const auto& record : RackLog().ToyDatas()) rackIds.push_back(record.toyId);
  EXPECT_EQ(rackIds, (std::vector<std::string>{"magenta_block", "teal_ball", "teal_ball"})) << "in registry order";
  ASSERT_EQ(BoardLog().ToyDatas().size(), 6u);

  LoadBoard();
  Engine::Time::SetScale(0);  // no physics step moves the restored toys before they are read
  bool completedBeforeToys = false;
  Restore(&completedBeforeToys);
  EXPECT_TRUE(completedBeforeToys);
  EXPECT_TRUE(Pool().IsArmed());
  // The comparison is exact on purpose: a position has to survive saving and loading unchanged.
  // Each remembered spot is looked up among the restored toys of its own kind, so a toy of another
  // kind at that spot does not count.
  std::size_t matchedPositions = 0;
  for (const auto& [id, at] : onBoard) {
    for (const auto& toy : ToysOf(id)) {
      if (!toy->Get<Tavolin::ToyPicker>()->isInSlot && toy->transform().Position() == at) ++matchedPositions;
    }
  }
  EXPECT_EQ(matchedPositions, onBoard.size());
  // The scale was stopped only for reading the positions; it goes back to 1 so that time runs
  // again while the saved rack toys arrive.
  Engine::Time::SetScale(1);
  harness.StepSeconds(0.5);
  EXPECT_EQ(RackKinds(), (std::vector<std::string>{"magenta_block", "teal_ball", "teal_ball"}))
      << "each arrival goes after the last toy of its kind";
  // Two teal balls and one magenta block complete no kind, so no merge may be running.
  EXPECT_FALSE(Rack().IsMatching());
}

// One situation in which losing focus must not save the board. Each case breaks a single condition
// and leaves the others satisfied, so a failure points at one rule.
struct RuleCase {
  const char* name;
  int secondsLeft;
  // Sends one toy of each of the first so many kinds, at most the seven listed in the test. It is
  // not read when emptyBoard is set.
  int kindsInRack;  // 7 fills the rack
  bool emptyBoard;
};
class SaveRuleTest : public SavedBoardFlowTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(SaveRuleTest, OtherwiseOnlyTheFlagIsCleared) {
  SetLevel(12);
  if (!GetParam().emptyBoard) {
    std::vector<const char*> kinds{"TealBallToy", "MagentaBlockToy", "LimeDrumToy", "WhiteConeToy",
                                   "IndigoRingToy", "TealPillToy", "MagentaStarToy"};
    // One toy per kind means no three can merge, so seven sent toys really fill the rack instead
    // of clearing part of it.
    PlaceToys(kinds, 1);
    const char* ids[] = {"teal_ball", "magenta_block", "lime_drum", "white_cone", "indigo_ring", "teal_pill", "magenta_star"};
    for (int i = 0; i < GetParam().kindsInRack; ++i) ASSERT_TRUE(SendKind(ids[i]));
    harness.StepSeconds(0.3);
  }
  // An older save with its flag up is put in place first. Without it, a flag that was cleared
  // could not be told from one that was never raised, nor could kept lists be told from empty
  // ones.
  WriteSave({{"teal_ball", Slot(0)}}, {{"lime_drum", BoardSpot(0)}});
  Asset<Core::SaveDataLogger>("SaveDataLogger").SetHaveSavedObjectData(true);
  countdown->SetLevelTime(GetParam().secondsLeft);
  harness.LoseFocus();
  EXPECT_FALSE(Flag());
  EXPECT_EQ(BoardLog().ToyDatas().size(), 1u) << "the lists keep what they held";
  EXPECT_EQ(RackLog().ToyDatas().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Rules, SaveRuleTest,
                         ::testing::Values(RuleCase{"OneSecondLeft", 1, 2, false}, RuleCase{"FullRack", 30, 7, false},
                                           RuleCase{"EmptyBoard", 30, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The rack comes back as teal, magenta, teal, teal. The three teal balls are a complete kind
// although the magenta block stands between two of them, so they must merge once, earn one star
// and leave the block.
TEST_F(SavedBoardFlowTest, ARestoredRackHoldingACompleteKindMergesItOnce) {
  int matched = 0;
  auto heard = Rack().Matched.Subscribe(listener, [&](glm::vec3) { ++matched; });
  auto& stars = Asset<Economy::Resource>("LevelStars");
  stars.SetAmount(0);
  WriteSave({{"teal_ball", Slot(0)}, {"magenta_block", Slot(1)}, {"teal_ball", Slot(2)}, {"teal_ball", Slot(3)}},
            {{"lime_drum", BoardSpot(0)}, {"lime_drum", BoardSpot(1)}, {"lime_drum", BoardSpot(2)}});
  Restore();
  harness.StepSeconds(1);
  EXPECT_EQ(matched, 1);
  EXPECT_EQ(stars.Amount(), 1);
  EXPECT_EQ(RackKinds(), std::vector<std::string>{"magenta_block"});
}

// The ghost id is written once to the rack and once to the board, hence two warnings. Neither may
// leave anything behind in the pool that still waits to be cleared: the three teal balls alone
// must finish it.
TEST_F(SavedBoardFlowTest, AnUnknownSavedIdIsSkippedAndTheLevelCanStillBeWon) {
  int finished = 0;
  auto heard = Pool().PoolFinished.Subscribe(listener, [&] { ++finished; });
  WriteSave({{"ghost", Slot(0)}}, {{"teal_ball", BoardSpot(0)}, {"ghost", BoardSpot(1)}, {"teal_ball", BoardSpot(2)},
                                   {"teal_ball", BoardSpot(3)}});
  Restore();
  EXPECT_EQ(harness.logs().Count(Engine::LogLevel::Warning, "The saved toy ghost is not in the catalogue"), 2);
  EXPECT_TRUE(Pool().IsArmed());
  EXPECT_EQ(LiveToyCount(), 3);
  WaitForBoardToSettle();
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(SendKind("teal_ball"));
  harness.StepSeconds(1);
  EXPECT_EQ(finished, 1);
}

TEST_F(SavedBoardFlowTest, ARestoredRackNeverHoldsMoreToysThanSlots) {
  const char* ids[] = {"teal_ball", "magenta_block", "lime_drum", "white_cone", "indigo_ring",
                       "teal_pill", "magenta_star", "lime_heart", "white_ball"};
  std::vector<std::pair<std::string, glm::vec3>> rack;
  // Nine different kinds, so nothing merges to make room. The eighth and ninth toys are saved at
  // the first two slots again, since only seven exist.
  for (int i = 0; i < 9; ++i) rack.emplace_back(ids[i], Slot(i % 7));
  WriteSave(rack, {});
  Restore();
  harness.StepSeconds(0.5);
  EXPECT_EQ(Rack().GetTavolinObjectList().size(), 7u);
  int backOnBoard = 0;
  for (const auto& [id, toys] : Pool().Kinds()) {
    for (const auto& toy : toys) {
      if (toy->Get<Tavolin::ToyPicker>()->isInSlot) continue;
      ++backOnBoard;
      // A toy turned away from the rack has to be an ordinary board toy again: its collider on so
      // that it can be hit, its body moved by physics, and no parent to carry it along.
      EXPECT_TRUE(toy->Get<Engine::Physics::Collider>()->IsEnabled());
      EXPECT_FALSE(toy->Get<Engine::Physics::RigidBody>()->IsKinematic());
      EXPECT_EQ(toy->transform().Parent(), nullptr);
    }
  }
  EXPECT_EQ(backOnBoard, 2);
}

// Between the restart and the new grid the pool holds no toys, which must not pass for a cleared
// board. Finishing is counted from the start, so a report at any moment of the restart shows.
TEST_F(SavedBoardFlowTest, ALevelOneRestartReportsNoClearedBoardBeforeTheNewToysExist) {
  SetLevel(1);
  int finished = 0;
  auto heard = Pool().PoolFinished.Subscribe(listener, [&] { ++finished; });
  bool first = false;
  Spawner().StartTutorialTavolin([&] { first = true; });
  ASSERT_TRUE(harness.StepUntil([&] { return first; }));
  harness.StepFrames(5);

  // The controller's restart: the toys go, the rack is emptied, the grid comes again.
  Pool().RestartLevel();
  Rack().ClearSlotsList();
  // Starts at -1 so that a callback arriving with no toys, which would give 0, still ends the wait
  // and is caught. Unlike a saved board, the tutorial grid must be complete at its callback: three
  // kinds of three, nine toys.
  int toysAtCompletion = -1;
  Spawner().StartTutorialTavolin([&] { toysAtCompletion = LiveToyCount(); });
  ASSERT_TRUE(harness.StepUntil([&] { return toysAtCompletion >= 0; }));
  harness.StepFrames(10);
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(toysAtCompletion, 9);
  WaitForBoardToSettle();
  // Clearing the new grid must still finish the pool, once, which shows that the restart did not
  // simply silence the report.
  for (const char* id : {"sun_ball", "sky_block", "leaf_drum"}) {
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(SendKind(id));
  }
  harness.StepSeconds(1);
  EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace Vessik::Testing

// The same saved level played through the shipped scenes: from the menu's
// play into a level, away (focus lost, quit, killed) and back through play.
namespace Vessik::Testing {
namespace {

class SavedLevelFlowTest : public InLevelFixture {
 protected:
  // What the player sees of a board: per kind, the toys lying on it and those in the rack.
  using Snapshot = std::map<std::string, std::pair<int, int>>;

  // The same data folder once more, from start-up to the menu: after a quit,
  // or after the app was killed in the background.
  void Relaunch(bool quit) {
    // A quit lets the game save on its way out; after a kill only what was already written comes
    // back.
    if (quit) {
      harness->Restart();
    } else {
      harness->Kill();
      harness->Launch();
    }
    Engine::Screen::State().SetSize(1080, 1920);
    // The recorder is installed anew for the relaunched game, before its scenes start, so the
    // pointer does not keep to the game that is gone.
    analytics = &Engine::Services::RecordingAnalytics::Install(game());
    Scenes::StartGame(game());
    ASSERT_TRUE(harness->StepUntil([&] { return game().Scenes().FindByName("mainMenuTavolin") != nullptr; }, 600));
    harness->StepSeconds(3);
  }
  bool Saved() { return Asset<Core::SaveDataLogger>("SaveDataLogger").HaveSavedObjectData(); }
  int Stars() { return Asset<Economy::Resource>("LevelStars").Amount(); }
  // A kind gets an entry only when one of its toys is met, so a merged kind is absent rather than
  // counted as zero. Comparing two snapshots and asking whether a kind is gone both rely on this.
  Snapshot Board() {
    Snapshot board;
    for (const auto& [id, toys] : Toys::ToyPool::Instance()->Kinds()) {
      for (const auto& toy : toys) {
        auto* picker = toy ? toy->Get<Tavolin::ToyPicker>() : nullptr;
        if (picker) ++(picker->isInSlot ? board[id].second : board[id].first);
      }
    }
    return board;
  }
  // Steps until the resumed board is `expected` and the rack is still.
  void ExpectResumedAs(const Snapshot& expected) {
    // The wait's result is dropped because the check below repeats the comparison, and on a
    // timeout it prints both boards.
    harness->StepUntil([&] { return Board() == expected && !Tavolin::ToyHolder::Instance()->IsAnyToyMoving(); }, 300);
    EXPECT_EQ(Board(), expected);
  }
  // A kind with no toy in the rack yet.
  std::string KindNotInRack() {
    // Takes the first such kind in id order. It needs all three toys on the board, so that sending
    // three completes it.
    for (const auto& [id, counts] : Board()) {
      if (counts.second == 0 && counts.first >= 3) return id;
    }
    ADD_FAILURE() << "every kind has a toy in the rack";
    return {};
  }
  void CompleteAKind() {
    std::string kind = KindNotInRack();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(SendOne(kind));
    ASSERT_TRUE(harness->StepUntil([&] { return !Board().contains(kind); }, 120));
  }
  // The menu's play, up to the level's start: the touch blocker up, the
  // board still being laid out.
  void PlayIntoTheSetUp(bool chooseTheMagnet = false) {
    ASSERT_TRUE(harness->Tap("PlayButton"));
    // The booster popup does not have to appear, so the wait accepts either the popup or a level
    // that has already started.
    ASSERT_TRUE(harness->StepUntil(
        [&] { return IsOpen("PowerUpChoicePopupPreGame") || Levels::GameplayManager::InstanceExists(); }, 120));
    if (IsOpen("PowerUpChoicePopupPreGame")) {
      harness->StepSeconds(0.3);
      if (chooseTheMagnet) {
        ASSERT_TRUE(harness->Tap("PowerUpChoicePopupPreGameMagnet"));
      }
      ASSERT_TRUE(harness->Tap("PowerUpChoicePopupPreGamePlay"));
    }
    ASSERT_TRUE(harness->StepUntil(
        [&] { return Levels::GameplayManager::InstanceExists() && IsOpen("DisableTouchPanel"); }, 300));
  }
  // Every kind on the board has its three toys.
  bool EveryKindWhole() {
    Snapshot board = Board();
    // Toys in the rack count towards the three. A merged kind has no entry and does not make this
    // false, and an empty board passes.
    return std::all_of(board.begin(), board.end(),
                       [](const auto& kind) { return kind.second.first + kind.second.second == 3; });
  }
  // What the next play lays out when nothing was saved: every kind of the level, whole.
  void ExpectAWholeNewLevel(int level) {
    EXPECT_EQ(static_cast<int>(Board().size()), Asset<Levels::SkillRank>("SkillRank").GetLevelToyCount(level));
    for (const auto& [id, counts] : Board()) EXPECT_EQ(counts, std::make_pair(3, 0)) << id;
  }
};

TEST_F(SavedLevelFlowTest, AQuitAfterAnEarlierFocusLossResumesTheBoardAsThePlayerLeftIt) {
  Start(5);
  Play();
  ASSERT_TRUE(SendOne(KindNotInRack()));
  harness->StepSeconds(0.5);
  harness->LoseFocus();
  ASSERT_TRUE(Saved());
  harness->RegainFocus();

  // Played on: a kind merged away, seconds spent.
  CompleteAKind();
  harness->StepSeconds(5);
  // Taken after a kind was merged, so it differs from the board saved at the focus loss. Resuming
  // that older save would fail the comparison.
  Snapshot atQuit = Board();
  int secondsAtQuit = Timer().LevelTime();
  int starsAtQuit = Stars();
  ASSERT_EQ(LiveToys(), 9 * 3 - 3);

  Relaunch(true);
  Play();
  ExpectResumedAs(atQuit);
  // One second may pass between laying the board out and reading the clock: with 50 left at the
  // quit, 50 and 49 are accepted.
  EXPECT_LE(Timer().LevelTime(), secondsAtQuit);
  EXPECT_GE(Timer().LevelTime(), secondsAtQuit - 1);
  EXPECT_EQ(Stars(), starsAtQuit);
  EXPECT_FALSE(Saved());
}

TEST_F(SavedLevelFlowTest, AFocusLossWhileTheSeventhToyFliesInToCompleteAKindSavesTheBoard) {
  Start(5);
  Play();
  std::string pair = KindNotInRack();
  // Two of one kind and one each of four others put six toys in the rack, one short of full.
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(SendOne(pair));
  ASSERT_TRUE(SendKinds(4));
  harness->StepSeconds(0.5);
  ASSERT_EQ(RackCount(), 6);

  ASSERT_TRUE(SendOne(pair));
  // A toy counts as racked from the moment it is sent. Seven would normally be a full rack, which
  // is not saved, but this one completes its kind, so the save must go through. Merging takes
  // three away and leaves four.
  ASSERT_EQ(RackCount(), 7);
  ASSERT_TRUE(Tavolin::ToyHolder::Instance()->IsAnyToyMoving()) << "the seventh toy is on its way";
  Snapshot inFlight = Board();
  harness->LoseFocus();
  EXPECT_TRUE(Saved());

  Relaunch(false);
  Play();
  inFlight.erase(pair);  // the restored kind merges once it is back in the rack
  ExpectResumedAs(inFlight);
  EXPECT_EQ(RackCount(), 4);
  EXPECT_FALSE(IsOpen("OutOfBoxPopup"));
}

TEST_F(SavedLevelFlowTest, AResumedLevelKeepsTheStarsItHadEarned) {
  Start(5);
  Play();
  CompleteAKind();
  CompleteAKind();
  int earned = Stars();
  ASSERT_GE(earned, 2);
  harness->LoseFocus();
  ASSERT_TRUE(Saved());

  Relaunch(false);
  Play();
  EXPECT_EQ(Stars(), earned);
}

TEST_F(SavedLevelFlowTest, AFocusLossOrAQuitWhileTheToysStillFallSavesNoBoardAndTheNextPlayLaysOutAWholeLevel) {
  for (bool quit : {false, true}) {
    SCOPED_TRACE(quit ? "quit" : "focus lost, then killed");
    Start(8);  // enough kinds to come in groups
    PlayIntoTheSetUp();
    ASSERT_TRUE(harness->StepUntil([&] { return LiveToys() > 0; }, 120));
    ASSERT_LT(LiveToys(), 13 * 3) << "kinds are still to come";
    // In the quit round no focus is lost beforehand, so it is the save on quitting itself that has
    // to be refused.
    if (!quit) harness->LoseFocus();

    Relaunch(quit);
    EXPECT_FALSE(Saved());
    Play();
    ExpectAWholeNewLevel(8);
  }
}

TEST_F(SavedLevelFlowTest, AFocusLossWhileTheMagnetPullsItsKindsSavesNoBoard) {
  Start(6);
  Asset<Economy::PowerUp>("MagnetPowerUp").SetCount(2);
  PlayIntoTheSetUp(true);
  ASSERT_TRUE(Asset<Economy::PowerUp>("MagnetPowerUp").IsInUse());
  // Waits for a moment when some kind has lost one or two toys. Saved like that, the kind could
  // never be completed again.
  ASSERT_TRUE(harness->StepUntil([&] { return Engine::FindNamed("Magnet(Clone)") && !EveryKindWhole(); }, 600))
      << "a kind is partly pulled away";
  harness->LoseFocus();

  Relaunch(false);
  EXPECT_FALSE(Saved());
  Play();
  EXPECT_TRUE(EveryKindWhole());
}

TEST_F(SavedLevelFlowTest, AFocusLossWhileASavedBoardIsLaidOutAgainKeepsItSavedAsItWas) {
  Start(5);
  Play();
  ASSERT_TRUE(SendKinds(2));
  harness->StepSeconds(0.5);
  Snapshot saved = Board();
  harness->LoseFocus();
  ASSERT_TRUE(Saved());

  // Away again while the saved toys are asked for, then once they are on their way.
  for (int frames : {0, 1}) {
    SCOPED_TRACE(frames);
    Relaunch(false);
    PlayIntoTheSetUp();
    harness->StepFrames(frames);
    ASSERT_EQ(LiveToys(), 0) << "the board is still being laid out";
    harness->LoseFocus();
    EXPECT_TRUE(Saved());
  }

  Relaunch(false);
  Play();
  ExpectResumedAs(saved);
  EXPECT_FALSE(Saved());
}

TEST_F(SavedLevelFlowTest, ASaveAskedForWhileTheToysFallIsMadeOnceTheBoardIsWhole) {
  Start(8);
  PlayIntoTheSetUp();
  ASSERT_TRUE(harness->StepUntil([&] { return LiveToys() > 0; }, 120));
  // The save cannot be made yet, but the request has to outlast the return of focus. Killed at
  // this point instead, the level would have no saved board.
  harness->LoseFocus();
  harness->RegainFocus();
  WaitForToys();
  harness->StepFrames(2);
  EXPECT_TRUE(Saved());
  Snapshot whole = Board();
  harness->WaitForSaves();  // saved without a durability point: on disk once written

  Relaunch(false);
  Play();
  ExpectResumedAs(whole);
  ExpectAWholeNewLevel(8);
}

TEST_F(SavedLevelFlowTest, TwoFocusLossesInARowResumeEachToyOnce) {
  Start(5);
  Play();
  ASSERT_TRUE(SendKinds(2));
  harness->StepSeconds(0.5);
  Snapshot saved = Board();
  harness->LoseFocus();
  harness->RegainFocus();
  harness->LoseFocus();
  ASSERT_TRUE(Saved());

  Relaunch(false);
  Play();
  ExpectResumedAs(saved);
  // The second save must replace the first. If its records were added to the earlier ones, toys
  // would come back twice and exceed nine kinds of three.
  EXPECT_EQ(LiveToys(), 9 * 3);
}

}  // namespace
}  // namespace Vessik::Testing
