/*
 * Checks how a rank turns a level number into a toy count and a time, and how seconds left over
 * and time-ups move and store that rank. AddRank puts the tables and a SkillRank into the game's
 * assets; the tests then call it directly and read back its values, the log, the analytics record
 * and the stored payload. The numbers show where a result came from: starter times are 30 plus the
 * stage, cycle times 500 plus the entry, and the rest come from the rank table. A stored file
 * overrides the values given to AddRank, so it carries over a Relaunch unless removed.
 */
#include "level/SkillRank.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "../foundation/StorageFixture.h"
#include "platform/services/RecordingAnalytics.h"

namespace Vessik::Levels {
namespace {

using Engine::Bytes;
using Engine::LogLevel;
using nlohmann::json;

// Difficulty shifts the rank used for the time lookup, so the default 0 leaves the rank as it is.
json Pattern(int stage, int objectCount, int time, int difficulty = 0) {
  return {{"stage", stage}, {"difficulty", difficulty}, {"objectCount", objectCount}, {"time", time}};
}

// Five starters (stages 1 to 5, objectCount 1 to 5) and a cycle of eight
// (objectCount 10 to 17), with a rank table of five ranks whose time for n
// kinds is 100 × n − 10 × rank.
class SkillRankTest : public Testing::StorageFixture {
 protected:
  // The recorder is installed here and not after a Relaunch; the tests that read Sent do without
  // one.
  SkillRankTest() { analytics = &Engine::Services::RecordingAnalytics::Install(game()); }

  json Starters() const {
    json starters = json::array();
    for (int stage = 1; stage <= 5; ++stage) starters.push_back(Pattern(stage, stage, 30 + stage));
    return starters;
  }
  // The list's length sets the cycle's length. Entry 1 has 11 kinds and 501 s, a time no rank
  // table here contains, so 501 can come from the pattern alone.
  json Cycle(std::vector<int> difficulties = std::vector<int>(8, 0)) const {
    json cycle = json::array();
    for (int i = 0; i < static_cast<int>(difficulties.size()); ++i) cycle.push_back(Pattern(0, 10 + i, 500 + i, difficulties[i]));
    return cycle;
  }
  // The counts 10 to 17 match those of the cycle, so the default lookup finds an exact entry.
  // Neighbouring ranks differ by 10 s at each count: 10 kinds take 980 s at rank 2 and 970 s at
  // rank 3.
  json Ranks(int count = 5) const {
    json ranks = json::array();
    for (int rank = 0; rank < count; ++rank) {
      json datas = json::array();
      for (int kinds = 10; kinds < 18; ++kinds) datas.push_back({{"toyCount", kinds}, {"levelTime", 100 * kinds - 10 * rank}});
      ranks.push_back({{"rankID", rank}, {"datas", datas}});
    }
    return ranks;
  }

  // Adds every table asset and the rank; the tables only the first time.
  SkillRank& AddRank(json rank = {{"rankPoint", 2}, {"remainFailure", 3}}, const std::string& edition = "Tavolin",
                     json patterns = {}, json ranks = {}, bool active = true) {
    auto& assets = game().Assets();
    // On a later call in the same game the edition, patterns, ranks and active arguments have no
    // effect, since the tables are already there.
    if (!assets.Find<Core::UserData>("UserData")) {
      assets.Add<Core::UserData>("UserData", {{"gameType", edition == "Quorrel" ? 0 : edition == "Tavolin" ? 1 : 2}});
      // A default argument of {} is a null json, which selects the standard tables. A test that
      // wants an empty cycle passes an object without that key instead.
      if (patterns.is_null()) patterns = {{"starterDifficultyPatterns", Starters()}, {"difficultyPatterns", Cycle()}};
      assets.Add<DifficultyPatternData>("DifficultyPatternData", patterns);
      assets.Add<SkillRankData>("SkillRankData",
                                {{"skillRanks", ranks.is_null() ? Ranks() : ranks}, {"isRankSystemActive", active}});
      json levels = json::array();
      // Seven levels with empty object lists. Their number matters for Palomir, whose rank can
      // rise from level 8 on.
      for (int level = 1; level <= 7; ++level) levels.push_back({{"level", level}, {"objectList", json::array()}});
      assets.Add<LevelDataLogger>("LevelDataLogger", {{"levelDatas", levels}});
    }
    // The argument was taken by value, so adding the table names leaves the caller's json
    // unchanged.
    rank.update({{"skillRankData", "SkillRankData"}, {"difficultyPatternData", "DifficultyPatternData"},
                 {"levelDataLogger", "LevelDataLogger"}, {"userData", "UserData"}});
    return assets.Add<SkillRank>("SkillRank", rank);
  }

  // The stored form is the rank and then the counter, four bytes each with the lowest first: (4,
  // 2) gives 4 0 0 0 2 0 0 0.
  static Bytes RankPayload(int rank, int remainFailure) {
    Bytes payload;
    for (int value : {rank, remainFailure}) {
      for (int shift = 0; shift < 32; shift += 8) payload.push_back(static_cast<std::uint8_t>(value >> shift));
    }
    return payload;
  }
  std::vector<std::string> Sent() const {
    std::vector<std::string> names;
    for (const auto& event : analytics->designEvents) names.push_back(event.name);
    return names;
  }

  Engine::Services::RecordingAnalytics* analytics = nullptr;
  Engine::Object listener;  // owns the test's subscriptions
};

TEST_F(SkillRankTest, StarterLevelsTakeTheirStageAndLaterLevelsRepeatTheCycle) {
  auto& rank = AddRank();
  struct Case {
    int level, objectCount;
  };
  // Past the starters the entry is (level − 6) modulo 8. Level 13 gives 7 and so 17 kinds, level
  // 14 wraps to 0 and 10 kinds, and level 21 gives 15 modulo 8 = 7 again.
  for (Case c : {Case{1, 1}, Case{5, 5}, Case{6, 10}, Case{13, 17}, Case{14, 10}, Case{22, 10}, Case{21, 17}}) {
    EXPECT_EQ(rank.GetLevelToyCount(c.level), c.objectCount) << "level " << c.level;
  }
}

TEST_F(SkillRankTest, AStarterLevelGivesItsOwnTimeAtEveryRank) {
  auto& rank = AddRank({{"rankPoint", 0}});
  // The time is the starter's own 30 + 3, and an offset of 4 ranks does not change it.
  EXPECT_EQ(rank.GetLevelTime(3, 0), 33);
  EXPECT_EQ(rank.GetLevelTime(3, 4), 33);
  EXPECT_TRUE(logs().Contains(LogLevel::Info, "Level is = 3"));
  EXPECT_TRUE(logs().Contains(LogLevel::Info, "Level stage is = 3"));
}

TEST_F(SkillRankTest, TheLevelTimeLookupClampsTheDifficultyAndThenTheOffset) {
  // Cycle entry i has difficulty d[i]; level 6 + i takes entry i.
  auto& rank = AddRank({{"rankPoint", 1}}, "Tavolin",
                       {{"starterDifficultyPatterns", Starters()}, {"difficultyPatterns", Cycle({-2, 3, 2, 0, 0, 0, 0, 0})}});
  struct Case {
    int level, offset, rankUsed;
  };
  // Level 6 with offset 1 shows that there are two clamps: 1 − 2 is raised to 0 before the offset
  // makes it 1, whereas one clamp of the whole sum would give 0.
  for (Case c : {Case{6, 0, 0},    // 1 − 2 clamps to 0
                 Case{6, 1, 1},    // 0 + 1
                 Case{7, 0, 4},    // 1 + 3 = 4, the top
                 Case{8, 1, 4},    // 1 + 2 + 1 = 4
                 Case{7, 1, 4},    // the offset is clamped again
                 Case{9, -5, 0}}) {
    // Level 7 has 11 kinds, so at rank 4 its time is 1100 − 40 = 1060. tmpRankPoint keeps the rank
    // that the last lookup used.
    int kinds = 10 + (c.level - 6);
    EXPECT_EQ(rank.GetLevelTime(c.level, c.offset), 100 * kinds - 10 * c.rankUsed) << "level " << c.level;
    EXPECT_EQ(rank.tmpRankPoint, c.rankUsed) << "level " << c.level;
  }
  EXPECT_EQ(rank.GetTempRank(-9), 0);
  EXPECT_EQ(rank.GetTempRank(9), 4);
}

TEST_F(SkillRankTest, WithTheRankSystemOffACycleLevelTakesThePatternsTime) {
  auto& rank = AddRank({{"rankPoint", 3}}, "Tavolin", {}, {}, false);
  // Level 7 is entry 1 with 501 s. Rank 3 and offset 1 play no part; with the system on, rank 4
  // would give 1060.
  EXPECT_EQ(rank.GetLevelTime(7, 1), 501);
}

TEST_F(SkillRankTest, AToyCountTheRankDoesNotKnowTakesTheNearestCountWithAWarning) {
  json ranks = json::parse(R"([{"rankID": 0, "datas": [{"toyCount": 9, "levelTime": 90}, {"toyCount": 14, "levelTime": 140}]}])");
  // With a single rank the lookup stays at rank 0, so the toy count alone decides. For 10 kinds, 9
  // is 1 away and 14 is 4 away; for 13 kinds it is the reverse. The warning names the count asked
  // for, not the one used.
  auto& rank = AddRank({{"rankPoint", 0}}, "Tavolin", {}, ranks);
  EXPECT_EQ(rank.GetLevelTime(6, 0), 90);   // 10 kinds: 9 is nearest
  EXPECT_EQ(rank.GetLevelTime(9, 0), 140);  // 13 kinds: 14 is nearest
  EXPECT_TRUE(logs().Contains(LogLevel::Warning, "SkillRankData: rank 0 has no time for 13 kinds"));
}

TEST_F(SkillRankTest, QuorrelHasOneKindNineSecondsAndNeverRises) {
  // Fixed values replace the tables: level 9 would have 13 kinds in the cycle. Even 500 s left do
  // not raise the rank.
  auto& rank = AddRank({{"rankPoint", 1}}, "Quorrel");
  EXPECT_EQ(rank.GetLevelToyCount(9), 1);
  EXPECT_EQ(rank.GetLevelTime(9, 0), 9);
  rank.IncreaseRank(500, 9);
  EXPECT_EQ(rank.RankPoint(), 1);
}

TEST_F(SkillRankTest, AnEditionOutsideTheThreeIsAnError) {
  auto& rank = AddRank();
  // The edition changes after the rank was added and the calls still throw, so it is read at each
  // call and not kept from the start.
  game().Assets().Get<Core::UserData>("UserData").SetGameType(static_cast<Enums::GameType>(7));
  EXPECT_THROW(rank.GetLevelToyCount(6), std::out_of_range);
  EXPECT_THROW(rank.GetLevelTime(6, 0), std::out_of_range);
  EXPECT_THROW(rank.IncreaseRank(100, 6), std::out_of_range);
}

TEST_F(SkillRankTest, AnEmptyCycleGivesNoKindsAndNineSeconds) {
  auto& rank = AddRank({{"rankPoint", 0}}, "Tavolin", {{"starterDifficultyPatterns", Starters()}});
  // Level 3 has a starter with 3 kinds, yet the count is 0: for the toy count an empty cycle
  // outweighs the starters.
  EXPECT_EQ(rank.GetLevelToyCount(3), 0);
  EXPECT_EQ(rank.GetLevelTime(6, 0), 9);
  EXPECT_TRUE(logs().Contains(LogLevel::Warning, "DifficultyPatternData: the cycle is empty"));
}

TEST_F(SkillRankTest, TheRankRisesOnlyWhenTheNextRanksGapIsBelowTheSecondsLeft) {
  // Level 6 at rank 2: 980 s, at rank 3: 970 s, so the gap is 10.
  struct Case {
    int left, level, rankAfter;
  };
  // The comparison is strict: 11 s left beat the gap of 10, 10 s do not. Level 5 is a starter
  // level, where even 500 s leave the rank alone.
  for (Case c : {Case{11, 6, 3}, Case{10, 6, 2}, Case{0, 6, 2}, Case{500, 5, 2}}) {
    Relaunch();
    auto& rank = AddRank();
    rank.IncreaseRank(c.left, c.level);
    EXPECT_EQ(rank.RankPoint(), c.rankAfter) << c.left << " s left on level " << c.level;
    // Without this the next case would read the rank stored by this one instead of the 2 that
    // AddRank gives it.
    rank.RemoveStoredFile();
  }
}

TEST_F(SkillRankTest, ARiseStoresTheRankAndSendsItsEvent) {
  auto& rank = AddRank({{"rankPoint", 3}, {"remainFailure", 2}});
  int changes = 0;
  auto listening = rank.OnChangeValue.Subscribe(listener, [&] { ++changes; });
  rank.IncreaseRank(60, 6);
  EXPECT_EQ(rank.RankPoint(), 4);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(StoredPayload(rank), RankPayload(4, 2));
  EXPECT_EQ(Sent(), (std::vector<std::string>{"rank_3_to_4"}));
  // The first line holds the times of the present and the next rank, the second the seconds left
  // and the gap between those times, 970 − 960 = 10.
  EXPECT_TRUE(logs().Contains(LogLevel::Info, "IncreaseRank: 970 # 960"));
  EXPECT_TRUE(logs().Contains(LogLevel::Info, "IncreaseRank: 60 # 10"));

  rank.IncreaseRank(900, 6);  // at the top: stored again, no event
  EXPECT_EQ(rank.RankPoint(), 4);
  EXPECT_EQ(StoredPayload(rank), RankPayload(4, 2));
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(SkillRankTest, PalomirRisesOnlyPastItsPerLevelTable) {
  auto& rank = AddRank({{"rankPoint", 1}}, "Palomir");
  // Level 7 is the last one in the per-level table, so its 500 s do not count. Level 8 takes 12
  // kinds, 1190 s at rank 1 against 1180 s at rank 2, and the gap of 10 is well below 500.
  rank.IncreaseRank(500, 7);  // the table has 7 levels
  EXPECT_EQ(rank.RankPoint(), 1);
  rank.IncreaseRank(500, 8);
  EXPECT_EQ(rank.RankPoint(), 2);
}

TEST_F(SkillRankTest, TheThirdTimeUpLowersTheRankAndOnlyThenIsTheCounterStored) {
  auto& rank = AddRank({{"rankPoint", 2}, {"remainFailure", 3}});
  // Writes the pair (2, 3) without an event, as the rank stays 2. The first two time-ups store
  // nothing, so otherwise there would be no payload to compare with.
  rank.SetRankPoint(2);  // a file to look at
  rank.DecreaseRank();
  rank.DecreaseRank();
  EXPECT_EQ(rank.RankPoint(), 2);
  EXPECT_EQ(rank.RemainFailure(), 1);
  EXPECT_EQ(StoredPayload(rank), RankPayload(2, 3));
  // The counter runs 3, 2, 1 in memory. The third call lowers the rank, puts the counter back to 3
  // and stores both together.
  rank.DecreaseRank();
  EXPECT_EQ(rank.RankPoint(), 1);
  EXPECT_EQ(rank.RemainFailure(), 3);
  EXPECT_EQ(StoredPayload(rank), RankPayload(1, 3));
  EXPECT_EQ(Sent(), (std::vector<std::string>{"rank_2_to_1"}));

  rank.DecreaseRank();  // the fourth starts a new count
  EXPECT_EQ(rank.RankPoint(), 1);
  EXPECT_EQ(rank.RemainFailure(), 2);
}

TEST_F(SkillRankTest, ARelaunchReadsTheCounterStoredWithTheLastChangeOfTheRank) {
  auto& rank = AddRank({{"rankPoint", 2}, {"remainFailure", 3}});
  rank.SetRankPoint(2);
  rank.DecreaseRank();
  rank.DecreaseRank();
  Relaunch();
  // The file's (2, 3) wins over the asset's (0, 1). The counter had reached 1 in memory, so the
  // two time-ups since the last store are forgotten.
  auto& loaded = AddRank({{"rankPoint", 0}, {"remainFailure", 1}});
  EXPECT_EQ(loaded.RankPoint(), 2);
  EXPECT_EQ(loaded.RemainFailure(), 3);
}

TEST_F(SkillRankTest, TimeUpsAtRankZeroOnlyStoreZero) {
  auto& rank = AddRank({{"rankPoint", 0}, {"remainFailure", 3}});
  // Four calls go past the count of three. The rank stays at 0, the counter is still 3 afterwards
  // and no event is sent, but the pair is written to the file.
  for (int i = 0; i < 4; ++i) rank.DecreaseRank();
  EXPECT_EQ(rank.RankPoint(), 0);
  EXPECT_EQ(rank.RemainFailure(), 3);
  EXPECT_EQ(StoredPayload(rank), RankPayload(0, 3));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(SkillRankTest, WithTheRankSystemOffNothingMoves) {
  auto& rank = AddRank({{"rankPoint", 2}}, "Tavolin", {}, {}, false);
  // With the system on, 900 s left would raise the rank and three time-ups would lower it.
  // Switched off, neither method changes the rank or writes a file.
  rank.IncreaseRank(900, 6);
  for (int i = 0; i < 3; ++i) rank.DecreaseRank();
  EXPECT_EQ(rank.RankPoint(), 2);
  EXPECT_FALSE(HasStoredFile(rank));
}

}  // namespace
}  // namespace Vessik::Levels
