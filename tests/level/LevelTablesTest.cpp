// The stored level tables: a stored table replaces the authored one, a
// damaged one leaves it standing; broken authored entries are named.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../foundation/StorageFixture.h"
#include "level/DifficultyPatternData.h"
#include "level/FailStatusHolder.h"
#include "level/LevelDataLogger.h"
#include "level/PiggyBankShowedLevels.h"
#include "level/ShowPiggyBankLevelData.h"
#include "level/SkillRankData.h"
#include "level/ToyLevelController.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

namespace Vessik::Levels {
namespace {

using Engine::Bytes;
using Engine::LogLevel;
using nlohmann::json;

// Writes any payload under an asset's name, as a damaged or foreign file would hold.
class RawFile : public Core::StoredScriptableObject {
 public:
  // The paths must be set before Save. They follow the asset's name, so the real table added later
  // under that name finds this file.
  void Write(const WriteAction& write) {
    SetFilePaths();
    Save(write);
  }
};

class LevelTablesTest : public Testing::StorageFixture {
 protected:
  // Stores the texts in the given order and relaunches, so that the next asset added under the
  // same name loads them. The order has to match the one the real table reads in.
  void StoreRaw(const std::string& asset, const std::vector<std::string>& texts) {
    game().Assets().Add<RawFile>(asset, json::object()).Write([&](Engine::BinaryWriter& writer) {
      for (const auto& text : texts) writer.WriteString(text);
    });
    Relaunch();
  }
  // Counts the warnings containing the text, so a test can demand exactly one and also notice
  // repeats.
  int Warnings(const std::string& containing) { return logs().Count(LogLevel::Warning, containing); }

  Engine::Object listener;  // owns the test's subscriptions
  // One entry of 4 kinds, different from the stored ones, so the object count alone tells which
  // list is in use.
  const json authoredCycle = json::array({{{"objectCount", 4}, {"time", 40}}});
  const json authoredStarters = json::array({{{"stage", 1}, {"objectCount", 2}, {"time", 20}}});
};

TEST_F(LevelTablesTest, StoredPatternsReplaceTheAuthoredOnes) {
  json authored = {{"starterDifficultyPatterns", authoredStarters}, {"difficultyPatterns", authoredCycle}};
  // Init takes the starter patterns first and the cycle second, while the stored file holds the
  // cycle first, as the next test writes it.
  game().Assets().Add<DifficultyPatternData>("DifficultyPatternData", authored)
      .Init(R"({"difficultyPattern":[{"stage":1,"objectCount":3,"time":30},{"stage":2,"objectCount":5,"time":50}]})",
            R"({"difficultyPattern":[{"objectCount":7,"time":70,"difficulty":-1}]})");
  Relaunch();
  auto& patterns = game().Assets().Add<DifficultyPatternData>("DifficultyPatternData", authored);
  ASSERT_EQ(patterns.StarterDifficultyPatterns().size(), 2u);
  // Level 2 is still covered by the two starters; level 3 is the first to take its pattern from
  // the cycle.
  EXPECT_EQ(patterns.StarterPatternFor(2)->objectCount, 5);
  EXPECT_EQ(patterns.CyclePatternFor(3)->objectCount, 7);
  EXPECT_EQ(patterns.CyclePatternFor(3)->difficulty, -1);
  EXPECT_EQ(patterns.CyclePatternFor(3)->stage, 0);  // a missing member reads as 0
}

// The two lists are replaced together or not at all. In the fourth case the stored cycle with 9
// kinds is fine, but the starters are damaged, so the authored cycle with 4 kinds stays as well.
TEST_F(LevelTablesTest, DamagedStoredTablesLeaveTheAuthoredListsWithAWarning) {
  struct Case {
    std::string cycle, starters, warning;
  };
  // The last case nests 100000 lists. The limit of 64 levels turns it into an ordinary warning
  // instead of letting the depth exhaust the stack.
  for (const Case& c : {Case{"not json", "{\"difficultyPattern\":[]}", "stored cycle is not JSON"},
                        Case{"{\"difficultyPattern\":[{\"objectCount\":\"five\"}]}", "{\"difficultyPattern\":[]}",
                             "stored cycle entry 0: 'objectCount' is \"five\", not a number"},
                        Case{"{\"difficultyPattern\":[]}", "{\"difficultyPattern\":[]}", "stored cycle is empty"},
                        Case{"{\"difficultyPattern\":[{\"objectCount\":9,\"time\":90}]}", "[1, 2]",
                             "stored starter patterns has no list 'difficultyPattern'"},
                        Case{"{\"difficultyPattern\":[{\"objectCount\":" + std::string(100000, '[') +
                                 std::string(100000, ']') + "}]}",
                             "{\"difficultyPattern\":[]}", "stored cycle is nested deeper than 64 levels"}}) {
    StoreRaw("DifficultyPatternData", {c.cycle, c.starters});
    auto& patterns = game().Assets().Add<DifficultyPatternData>(
        "DifficultyPatternData", {{"starterDifficultyPatterns", authoredStarters}, {"difficultyPatterns", authoredCycle}});
    EXPECT_EQ(Warnings("DifficultyPatternData: the " + c.warning + "; the patterns in use stand"), 1) << c.warning;
    EXPECT_EQ(patterns.CyclePatternFor(5)->objectCount, 4) << c.warning;
    EXPECT_EQ(patterns.StarterPatternFor(1)->objectCount, 2) << c.warning;
  }
}

// Broken entries stay in their lists and keep their positions; a lookup that meets one takes a
// usable neighbour instead. Dropping them would shift the cycle for the levels that follow.
TEST_F(LevelTablesTest, BrokenAuthoredEntriesAreNamedAndTheNearestUsableOneStandsIn) {
  // Stage 2 is present but has no kinds, and stage 3 is absent. Stage 9 lies beyond the four
  // levels that the number of entries covers.
  json starters = json::array({{{"stage", 1}, {"objectCount", 2}, {"time", 20}},
                               {{"stage", 2}, {"objectCount", 0}, {"time", 20}},
                               {{"stage", 4}, {"objectCount", 4}, {"time", 40}},
                               {{"stage", 9}, {"objectCount", 9}, {"time", 90}}});
  // Entries 1 and 2 can't be used, one for a count that is no number and one for a time of 0,
  // which leaves entries 0 and 3.
  json cycle = json::array({{{"objectCount", 10}, {"time", 100}},
                            {{"objectCount", "eleven"}, {"time", 110}},
                            {{"objectCount", 12}, {"time", 0}},
                            {{"objectCount", 13}, {"time", 130}}});
  auto& patterns = game().Assets().Add<DifficultyPatternData>(
      "DifficultyPatternData", {{"starterDifficultyPatterns", starters}, {"difficultyPatterns", cycle}});

  EXPECT_EQ(Warnings("DifficultyPatternData: authored difficultyPatterns entry 1: 'objectCount' is \"eleven\""), 1);
  EXPECT_EQ(Warnings("DifficultyPatternData: starter entry 1 has 0 kinds and 20 s"), 1);
  EXPECT_EQ(Warnings("DifficultyPatternData: cycle entry 2 has 12 kinds and 0 s"), 1);
  EXPECT_EQ(Warnings("DifficultyPatternData: no starter pattern has stage 3"), 1);
  EXPECT_EQ(Warnings("DifficultyPatternData: no starter pattern has stage 2"), 0);  // its own, though unusable

  // A starterKinds of 0 says that no starter is expected and the cycle decides. Where a starter is
  // expected, cycleKinds is not looked at.
  struct Case {
    int level, starterKinds, cycleKinds;
  };
  // Starters cover levels 1 to 4; level 5 takes cycle entry 0, 6 entry 1 and so on.
  for (Case c : {Case{2, 2, 0}, Case{3, 4, 0}, Case{0, 2, 0}, Case{-3, 2, 0}, Case{6, 0, 10}, Case{7, 0, 13},
                 Case{8, 0, 13}, Case{9, 9, 0}, Case{10, 0, 10}}) {
    // Level 2 falls back to stage 1 with 2 kinds and level 3 to stage 4 with 4. Levels 0 and -3
    // take stage 1, the nearest to them. Level 9 is past the covered range but has a starter of
    // its own stage.
    const DifficultyPattern* starter = patterns.StarterPatternFor(c.level);
    EXPECT_EQ(starter ? starter->objectCount : 0, c.starterKinds) << "level " << c.level;
    if (!starter) {
      // Level 6 means entry 1, which is broken, so entry 0 with 10 kinds stands in; level 7 means
      // entry 2 and gets 13 from entry 3. Level 10 wraps round: (10 - 5) % 4 = 1, so it answers as
      // level 6 does.
      EXPECT_EQ(patterns.CyclePatternFor(c.level)->objectCount, c.cycleKinds) << "level " << c.level;
    }
  }
}

TEST_F(LevelTablesTest, AStoredRankTableReplacesTheAuthoredOneAndADamagedOneDoesNot) {
  json authored = json::parse(R"({"skillRanks": [{"rankID": 0, "datas": [{"toyCount": 5, "levelTime": 50}]}]})");
  // The second rank has no data but still counts, so the stored table has two ranks against one
  // authored. The time of 70 instead of 50 shows which table is read.
  game().Assets().Add<SkillRankData>("SkillRankData", authored)
      .Init(R"({"rankDatas":[{"rankID":0,"datas":[{"toyCount":5,"levelTime":70}]},{"rankID":1,"datas":[]}]})");
  Relaunch();
  auto& ranks = game().Assets().Add<SkillRankData>("SkillRankData", authored);
  EXPECT_EQ(ranks.RankCount(), 2);
  EXPECT_EQ(ranks.LevelTime(0, 5), 70);

  // One bad value deep inside a rank refuses the whole stored table, and the warning gives the
  // path to it. The authored time of 50 is back because the earlier stored table was overwritten
  // here.
  StoreRaw("SkillRankData", {R"({"rankDatas":[{"rankID":0,"datas":[{"toyCount":5,"levelTime":"soon"}]}]})"});
  auto& kept = game().Assets().Add<SkillRankData>("SkillRankData", authored);
  EXPECT_EQ(kept.RankCount(), 1);
  EXPECT_EQ(kept.LevelTime(0, 5), 50);
  EXPECT_EQ(Warnings("SkillRankData: the stored table rank entry 0: 'datas' entry 0: 'levelTime' is \"soon\""), 1);
}

// A text that can't be read is rejected before anything is touched: listeners hear nothing, the
// authored level stays and no file is written that a later launch could load.
TEST_F(LevelTablesTest, InitWithATextThatDoesNotReadChangesNothing) {
  auto& table = game().Assets().Add<LevelDataLogger>("LevelDataLogger", json::parse(R"({"levelDatas": [{"level": 1}]})"));
  int announced = 0;
  auto listening = table.OnLevelDataChanged.Subscribe(listener, [&] { ++announced; });
  table.Init("{\"levelData\": 3}");
  EXPECT_EQ(announced, 0);
  EXPECT_EQ(table.LevelDatas().size(), 1u);
  EXPECT_FALSE(HasStoredFile(table));
  EXPECT_EQ(Warnings("LevelDataLogger: the new table has no list 'levelData'"), 1);
}

// Three cases must survive storing: a filled unlock list, an empty one and none at all. Level 3
// has no such member and loads without a value, while level 2 loads with an empty list.
TEST_F(LevelTablesTest, TheLevelTableKeepsAnAbsentUnlockListApartFromAnEmptyOne) {
  auto& table = game().Assets().Add<LevelDataLogger>("LevelDataLogger", json::object());
  table.Init(R"({"levelData":[{"level":1,"objectList":["A","B"],"unlockObjectList":["A"],"time":30},
                              {"level":2,"objectList":["B"],"unlockObjectList":[]},{"level":3}]})");
  Relaunch();
  auto& loaded = game().Assets().Add<LevelDataLogger>("LevelDataLogger", json::object());
  ASSERT_EQ(loaded.LevelDatas().size(), 3u);
  EXPECT_EQ(loaded.LevelDatas()[0].objectList, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(loaded.LevelDatas()[0].unlockObjectList, std::vector<std::string>{"A"});
  EXPECT_EQ(loaded.LevelDatas()[0].time, 30);
  EXPECT_EQ(loaded.LevelDatas()[1].unlockObjectList, std::vector<std::string>{});
  EXPECT_FALSE(loaded.LevelDatas()[2].unlockObjectList.has_value());
}

TEST_F(LevelTablesTest, AStoredPiggyLevelListReplacesTheAuthoredOneAndADamagedOneDoesNot) {
  json authored = json::parse(R"({"piggyBankLevelDatas": [{"level": 10}, {"level": 20}]})");
  game().Assets().Add<ShowPiggyBankLevelData>("ShowPiggyBankLevelData", authored)
      .Init(R"({"piggyBankLevelData":[{"level":7}]})");
  Relaunch();
  auto& stored = game().Assets().Add<ShowPiggyBankLevelData>("ShowPiggyBankLevelData", authored);
  ASSERT_EQ(stored.PiggyBankLevelDatas().size(), 1u);
  EXPECT_EQ(stored.PiggyBankLevelDatas()[0].level, 7);

  // The closing brace is missing, so the text fails as JSON before the level of 7.5 is ever looked
  // at.
  StoreRaw("ShowPiggyBankLevelData", {"{\"piggyBankLevelData\":[{\"level\":7.5}]"});
  auto& kept = game().Assets().Add<ShowPiggyBankLevelData>("ShowPiggyBankLevelData", authored);
  ASSERT_EQ(kept.PiggyBankLevelDatas().size(), 2u);
  EXPECT_EQ(Warnings("ShowPiggyBankLevelData: the stored table is not JSON"), 1);
}

// The list is a record of showings and not a set: level 5 is added twice and both entries are
// kept, in order.
TEST_F(LevelTablesTest, ShownPiggyLevelsArePersistedCountFirstAndMayRepeat) {
  auto& shown = game().Assets().Add<PiggyBankShowedLevels>("PiggyBankShowedLevels", json::object());
  shown.AddShowLevel(5);
  shown.AddShowLevel(5);
  shown.AddShowLevel(300);
  // The count 3 comes first, then the levels, each as four bytes with the lowest first. 300 is
  // 0x12C and so becomes 2C 01 00 00.
  EXPECT_EQ(StoredPayload(shown), (Bytes{3, 0, 0, 0, 5, 0, 0, 0, 5, 0, 0, 0, 0x2C, 1, 0, 0}));

  Relaunch();
  auto& loaded = game().Assets().Add<PiggyBankShowedLevels>("PiggyBankShowedLevels", json::object());
  EXPECT_EQ(loaded.ShowedLevels(), (std::vector<std::int32_t>{5, 5, 300}));
  EXPECT_TRUE(loaded.IsLevelAlreadySaved(300));
  EXPECT_FALSE(loaded.IsLevelAlreadySaved(6));
}

// A count of 0 with nothing after it is a complete file, not a damaged one.
TEST_F(LevelTablesTest, AStoredEmptyPiggyLevelListLoadsEmpty) {
  game().Assets().Add<RawFile>("PiggyBankShowedLevels", json::object()).Write([](Engine::BinaryWriter& writer) {
    writer.WriteInt32(0);
  });
  Relaunch();
  auto& loaded = game().Assets().Add<PiggyBankShowedLevels>("PiggyBankShowedLevels", json::object());
  EXPECT_EQ(loaded.ShowedLevelsCount(), 0);
}

// The flags are set when the asset is enabled, as the log line shows, so they hold their starting
// values without any setter being called.
TEST_F(LevelTablesTest, TheFailFlagsStartEachRunWithAFirstLoad) {
  auto& flags = game().Assets().Add<FailStatusHolder>("FailStatusHolder", json::object());
  EXPECT_TRUE(flags.IsFirstLoad());
  EXPECT_FALSE(flags.FailStatus());
  EXPECT_TRUE(logs().Contains(LogLevel::Info, "Run on enable"));
}

}  // namespace
}  // namespace Vessik::Levels

namespace Vessik::Levels {
namespace {

class ToyLevelControllerTest : public Testing::StorageFixture {
 protected:
  // The unlock level of 9 is a marker that the first table below doesn't contain: an entry still
  // showing 9 was not touched.
  Toys::ToyMetadata& Entry(const std::string& name) {
    return game().Assets().Add<Toys::ToyMetadata>(name, {{"toyId", name}, {"unlockLevelPalomir", 9}});
  }
};

TEST_F(ToyLevelControllerTest, ANewTableSetsEachEntrysOpenLevelsAndItsLastUnlock) {
  auto& a = Entry("AFood");
  auto& b = Entry("BFood");
  auto& c = Entry("CFood");
  // Must be gone after the new table, which proves that the open levels are rebuilt and not added
  // to.
  a.AddOpenToyLevel(40);  // from an older table
  auto& table = game().Assets().Add<LevelDataLogger>("LevelDataLogger", json::object());
  ToyLevelController* made = nullptr;
  {
    // The controller must not wake before its table and its toys are assigned, since it then
    // starts listening to that table.
    Engine::World::WakeHold hold(game().Objects());
    made = &Engine::SceneObject::Create("ToyLevelController").Add<ToyLevelController>();
    made->levelDataLogger = &table;
    made->toyList = {&a, &b, &c};
  }
  ToyLevelController& controller = *made;

  // AFood is unlocked at levels 1 and 3, and the later one wins. CFood appears only in an unlock
  // list, so it gets unlock level 3 but no open levels. BFood is never unlocked and keeps its 9.
  table.Init(R"({"levelData":[{"level":1,"objectList":["AFood","BFood"],"unlockObjectList":["AFood"]},
                              {"level":2,"objectList":["BFood"]},
                              {"level":3,"objectList":["AFood"],"unlockObjectList":["AFood","CFood"]}]})");
  EXPECT_EQ(a.OpenToyLevels(), (std::vector<std::int32_t>{1, 3}));
  EXPECT_EQ(a.UnlockLevelPalomir(), 3);
  EXPECT_EQ(b.OpenToyLevels(), (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(b.UnlockLevelPalomir(), 9);
  EXPECT_TRUE(c.OpenToyLevels().empty());
  EXPECT_EQ(c.UnlockLevelPalomir(), 3);
  EXPECT_TRUE(logs().Contains(LogLevel::Info, "Set toy unlock level CFood level 3"));

  // A disabled controller stops listening: the next table would otherwise move BFood's unlock
  // level to 7.
  controller.SetEnabled(false);
  table.Init(R"({"levelData":[{"level":7,"objectList":["BFood"],"unlockObjectList":["BFood"]}]})");
  EXPECT_EQ(b.UnlockLevelPalomir(), 9);
}

}  // namespace
}  // namespace Vessik::Levels
