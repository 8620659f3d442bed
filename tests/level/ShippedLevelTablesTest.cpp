// The level tables as they ship, in each rack edition: every rule the
// lookups rely on holds, the levels grow larger and tighter, a higher rank
// gives less time, and no level asks the catalogue for kinds it does not
// have by then.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "level/DifficultyPatternData.h"
#include "level/LevelDataLogger.h"
#include "level/ShowPiggyBankLevelData.h"
#include "level/SkillRank.h"
#include "level/SkillRankData.h"
#include "support/AuthoredValues.h"
#include "support/TestGame.h"

namespace Vessik::Levels {
namespace {

using Engine::LogLevel;

// The draw check below numbers the groups 1 to 12. A kind whose file has no toyTypeGroup gets
// group 0 and so counts for none of them.
constexpr int ColourGroups = 12;
// Last level the two size tests look at, inclusive; both begin at level 2.
constexpr int LevelsChecked = 200;

class ShippedLevelTablesTest : public ::testing::TestWithParam<const char*> {
 protected:
  // The three references are bound while the fixture is still being constructed, so each goes
  // through Loaded(), which has the assets in place before the first Get.
  ShippedLevelTablesTest()
      : patterns(Loaded().Get<DifficultyPatternData>("DifficultyPatternData")),
        ranks(Loaded().Get<SkillRankData>("SkillRankData")),
        rank(Loaded().Get<SkillRank>("SkillRank")) {}
  // Static because it runs to initialise harness, before the fixture is complete. GetParam()
  // already returns the edition at that point.
  static Testing::TestGameOptions Options() {
    Testing::TestGameOptions options;
    options.edition = GetParam();
    return options;
  }
  template <typename T>
  T& Asset(const char* name) {
    return harness.game().Assets().Get<T>(name);
  }
  // Finding SkillRank is the sign that loading has happened. The constructor calls this three
  // times, and just the first call loads.
  Engine::AssetDatabase& Loaded() {
    if (!harness.game().Assets().Find<SkillRank>("SkillRank")) harness.game().LoadAssets();
    return harness.game().Assets();
  }

  // Must stay declared ahead of the references: members are initialised in declaration order, and
  // the references are looked up through harness.
  Testing::TestGame harness{Options()};
  DifficultyPatternData& patterns;
  SkillRankData& ranks;
  SkillRank& rank;
};

TEST_P(ShippedLevelTablesTest, LoadWithoutComplaint) {
  // Loading has already run in the fixture's constructor, so a warning or error from any table of
  // this edition makes the sum non-zero.
  EXPECT_EQ(harness.logs().Count(LogLevel::Warning) + harness.logs().Count(LogLevel::Error), 0);
  EXPECT_TRUE(ranks.IsRankSystemActive());
  // The authored rank point is used as an index into the rank table, so it must lie in 0 to
  // RankCount() - 1.
  EXPECT_GE(rank.RankPoint(), 0);
  EXPECT_LT(rank.RankPoint(), ranks.RankCount());
  EXPECT_EQ(rank.RemainFailure(), SkillRank::AdjustMAXFailure);
}

TEST_P(ShippedLevelTablesTest, KeepEveryRuleOfTheTables) {
  const auto& starters = patterns.StarterDifficultyPatterns();
  for (std::size_t i = 0; i < starters.size(); ++i) {
    // Starter i must carry stage i + 1, so the stages run from 1 with no gap, repeat or swap.
    EXPECT_EQ(starters[i].stage, static_cast<int>(i) + 1) << "starter " << i;
    EXPECT_TRUE(starters[i].IsUsable()) << "starter " << i;
  }
  ASSERT_FALSE(patterns.DifficultyPatterns().empty());
  ASSERT_GT(ranks.RankCount(), 1);
  // Starters and cycle are joined in a copy so that one loop puts the same demands on both.
  std::vector<DifficultyPattern> all = starters;
  all.insert(all.end(), patterns.DifficultyPatterns().begin(), patterns.DifficultyPatterns().end());
  for (const auto& pattern : all) {
    EXPECT_TRUE(pattern.IsUsable());
    for (int r = 0; r < ranks.RankCount(); ++r) {
      const auto& datas = ranks.SkillRanks()[r].datas;
      // The match must be exact. A lookup with an unknown count falls back to the nearest one with
      // a warning, which would hide a hole in the shipped table.
      bool known = std::any_of(datas.begin(), datas.end(), [&](const Data& d) {
        return d.toyCount == pattern.objectCount && d.IsUsable();
      });
      EXPECT_TRUE(known) << "rank " << r << " has no time for " << pattern.objectCount << " kinds";
    }
  }
  EXPECT_EQ(harness.logs().Count(LogLevel::Warning, "no time for"), 0);
}

TEST_P(ShippedLevelTablesTest, LevelsGrowLargerAndTighterAndAHigherRankGivesLessTime) {
  const auto& starters = patterns.StarterDifficultyPatterns();
  // From level 2 (level 1 is the tutorial grid) the starters only grow and only tighten.
  for (std::size_t i = 2; i < starters.size(); ++i) {
    EXPECT_GE(starters[i].objectCount, starters[i - 1].objectCount) << "stage " << starters[i].stage;
    // Compares seconds per kind without dividing, which holds for positive counts. With 60 s for
    // 10 kinds and then 66 s for 12, 66 × 10 = 660 is at most 60 × 12 = 720, so the later stage is
    // tighter.
    EXPECT_LE(starters[i].time * starters[i - 1].objectCount, starters[i - 1].time * starters[i].objectCount)
        << "stage " << starters[i].stage;
  }
  const DifficultyPattern& lastStarter = starters.back();
  // The cast keeps the fraction: 95 s for 10 kinds is a pace of 9.5, where integer division would
  // give 9.
  double starterPace = static_cast<double>(lastStarter.time) / lastStarter.objectCount;
  for (const auto& pattern : patterns.DifficultyPatterns()) {
    EXPECT_GT(pattern.objectCount, lastStarter.objectCount);
    for (int r = 0; r < ranks.RankCount(); ++r) {
      // The result is dereferenced directly, so this needs a time for each cycle count at each
      // rank, as the rules test above demands of the same tables.
      double pace = static_cast<double>(*ranks.LevelTime(r, pattern.objectCount)) / pattern.objectCount;
      EXPECT_LT(pace, starterPace) << pattern.objectCount << " kinds at rank " << r;
    }
  }
  for (int r = 0; r < ranks.RankCount(); ++r) {
    const auto& datas = ranks.SkillRanks()[r].datas;
    for (std::size_t i = 1; i < datas.size(); ++i) {
      // Strictly rising counts also rule out two entries for one count. The times below may stay
      // equal, but the seconds per kind may not grow.
      EXPECT_GT(datas[i].toyCount, datas[i - 1].toyCount);
      EXPECT_GE(datas[i].levelTime, datas[i - 1].levelTime) << "rank " << r;
      EXPECT_LE(datas[i].levelTime * datas[i - 1].toyCount, datas[i - 1].levelTime * datas[i].toyCount) << "rank " << r;
    }
    // Rank 0 has no rank beneath it to compare with.
    if (r == 0) continue;
    for (const auto& data : datas) {
      // Equal times fail too, so a rise in rank always costs the player some seconds for the same
      // number of kinds.
      EXPECT_LT(data.levelTime, *ranks.LevelTime(r - 1, data.toyCount)) << data.toyCount << " kinds at rank " << r;
    }
  }
}

TEST_P(ShippedLevelTablesTest, PiggyBankLevelsClimb) {
  const auto& levels = Asset<ShowPiggyBankLevelData>("ShowPiggyBankLevelData").PiggyBankLevelDatas();
  ASSERT_FALSE(levels.empty());
  // front() needs a non-empty list, hence the assertion before it. Level 1 itself may not be a
  // piggy bank level.
  EXPECT_GT(levels.front().level, 1);
  // The strict comparison refuses a repeated level as well as one out of order.
  for (std::size_t i = 1; i < levels.size(); ++i) EXPECT_GT(levels[i].level, levels[i - 1].level);
}

// Runs each TEST_P once per edition. The edition becomes the end of the test's name, so it must
// keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(RackEditions, ShippedLevelTablesTest, ::testing::Values("tavolin", "palomir"),
                         [](const auto& info) { return std::string(info.param); });

// The catalogue as the shipped files author it.
struct Kind {
  // Catalogue() fills the fields by position, so their order here and the order of the values
  // there must change together.
  int level, unlockLevelPalomir, group;
};
// Reads the names under the given list, then the file of each name. A missing list gives an empty
// map, which is why the callers assert that it is not empty. A name listed twice takes one entry
// and is counted once.
std::map<std::string, Kind> Catalogue(const char* list, const std::string& edition) {
  std::map<std::string, Kind> kinds;
  const auto catalogue = Testing::AuthoredValues("ToyCatalogue", edition);
  for (const auto& name : catalogue.value(list, nlohmann::json::array())) {
    auto values = Testing::AuthoredValues(name.get<std::string>(), edition);
    kinds[name.get<std::string>()] = {values.value("level", 1), values.value("unlockLevelPalomir", 1),
                                      values.value("toyTypeGroup", 0)};
  }
  return kinds;
}

TEST(ShippedLevelSizesTest, NoTavolinLevelAsksForMoreKindsThanHaveUnlocked) {
  Testing::TestGame harness;
  harness.game().LoadAssets();
  auto& rank = harness.game().Assets().Get<SkillRank>("SkillRank");
  auto kinds = Catalogue("unbreakableToys", "tavolin");
  ASSERT_FALSE(kinds.empty());
  for (int level = 2; level <= LevelsChecked; ++level) {
    // A kind counts from its own level on, so one with level 7 is available on level 7.
    auto unlocked = std::count_if(kinds.begin(), kinds.end(), [&](const auto& kind) { return kind.second.level <= level; });
    EXPECT_LE(rank.GetLevelToyCount(level), unlocked) << "level " << level;
  }
}

// Each colour group gives toyCount / 12 kinds, one more in the first
// toyCount mod 12 groups; its candidates are the unlocked kinds not spawned
// by the spawn before, which on a restart is the same level.
TEST(ShippedLevelSizesTest, EveryPalomirColourGroupHoldsEnoughFreshKindsForItsDraw) {
  Testing::TestGameOptions options;
  options.edition = "palomir";
  Testing::TestGame harness(options);
  harness.game().LoadAssets();
  auto& rank = harness.game().Assets().Get<SkillRank>("SkillRank");
  auto kinds = Catalogue("fastFoodObjects", "palomir");
  ASSERT_FALSE(kinds.empty());
  // For 26 kinds, 26 / 12 is 2 with 2 left over: groups 1 and 2 give 3 each and the other ten give
  // 2, which is 6 + 20 = 26 again.
  auto need = [&](int level, int group) {
    if (level < 2) return 0;  // level 1 lays out its own grid
    int count = rank.GetLevelToyCount(level);
    return count / ColourGroups + (group <= count % ColourGroups ? 1 : 0);
  };
  for (int level = 2; level <= LevelsChecked; ++level) {
    for (int group = 1; group <= ColourGroups; ++group) {
      auto unlocked = std::count_if(kinds.begin(), kinds.end(), [&](const auto& kind) {
        return kind.second.group == group && kind.second.unlockLevelPalomir <= level;
      });
      // The worst case over both ways into a level. If a group gave 2 kinds on the level before
      // and gives 3 now, a restart excludes 3, so the group needs 6 unlocked. For level 2 the
      // level before counts as 0.
      int taken = std::max(need(level - 1, group), need(level, group));
      // count_if returns a signed number, so a shortfall goes negative and fails instead of
      // wrapping round.
      EXPECT_GE(unlocked - taken, need(level, group)) << "level " << level << ", group " << group;
    }
  }
}

TEST(ShippedLevelSizesTest, ThePalomirLevelTableUnlocksWhatTheCatalogueUnlocks) {
  Testing::TestGameOptions options;
  options.edition = "palomir";
  Testing::TestGame harness(options);
  harness.game().LoadAssets();
  const auto& table = harness.game().Assets().Get<LevelDataLogger>("LevelDataLogger").LevelDatas();
  auto kinds = Catalogue("fastFoodObjects", "palomir");
  ASSERT_FALSE(table.empty());
  std::map<std::string, int> unlocked;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const LevelData& entry = table[i];
    EXPECT_EQ(entry.level, static_cast<int>(i) + 1);
    for (const auto& name : entry.objectList) {
      // Level 1 may list names from outside the catalogue. For later levels the assertion must
      // come first, because kinds[name] would add a missing name.
      ASSERT_TRUE(kinds.contains(name) || i == 0) << name;
      if (i > 0) {
        EXPECT_LE(kinds[name].unlockLevelPalomir, entry.level) << name << " on level " << entry.level;
      }
    }
    // A level without an unlock list adds nothing. A name unlocked on two levels keeps the later
    // one.
    for (const auto& name : entry.unlockObjectList.value_or(std::vector<std::string>{})) unlocked[name] = entry.level;
  }
  for (const auto& [name, kind] : kinds) {
    // The table cannot show an unlock that lies past its last level.
    if (kind.unlockLevelPalomir > static_cast<int>(table.size())) continue;
    // A name that no level unlocks reads as 0 here, which differs from an unlock level of 1 or
    // more and so fails.
    EXPECT_EQ(unlocked[name], kind.unlockLevelPalomir) << name;
  }
}

}  // namespace
}  // namespace Vessik::Levels
