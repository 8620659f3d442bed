// The on-device board's builds and records, on the master scene's manager
// with the shipped profile and name table.
#include "social/PlayerProfileManager.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "economy/LifeManager.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/storage/PreferenceStore.h"
#include "social/FakePlayerNames.h"
#include "social/FakePlayerRankTool.h"
#include "support/TestGame.h"

namespace Vessik::PlayerData {
namespace {

// Each test begins with the master scene loaded and one frame run. The accessors look the manager
// up on every call, because Relaunch replaces the whole game and a reference taken before it would
// point into the game that is gone.
class PlayerProfileManagerTest : public ::testing::Test {
 protected:
  // ASSERT_TRUE returns from the function it stands in, which a constructor does not allow, so the
  // check sits in a void method.
  PlayerProfileManagerTest() { StartMaster(); }
  void StartMaster() {
    ASSERT_TRUE(harness.StartScene("master"));
    harness.StepFrames(1);
  }
  // The new game opens on the same folder: what was saved is there again, and what was held only
  // in memory is lost.
  void Relaunch() {
    harness.Restart();
    StartMaster();
  }
  PlayerProfileManager& Manager() { return *PlayerProfileManager::Instance(); }
  Levels::LevelProgress& Progress() { return *Manager().levelProgress; }
  std::string Stored() { return Engine::PreferenceStore::Current().GetString(PlayerProfileManager::PreferenceKey); }
  int Complaints() {
    return harness.logs().Count(Engine::LogLevel::Warning) + harness.logs().Count(Engine::LogLevel::Error);
  }

  Testing::TestGame harness;
};

// A second build in one run, from a set rank and the level of the previous build.
TEST_F(PlayerProfileManagerTest, ASecondBuildMovesTheRankByProgressSinceThePreviousOne) {
  // The bounds are inclusive. One level gained takes rank 50 to 40 or better and rank 5 to 4 or
  // better, with 1 as the limit. No level gained takes 994 to 995 or 996, and 996 stays where it
  // is. A previous level above the current one leaves both the rank and the flag alone.
  struct Case {
    int lastLevel, level, rank;
    int lowest, highest;
    bool rankUp;
  };
  for (const Case& c : {Case{9, 10, 50, 1, 40, true}, Case{59, 60, 5, 1, 4, true}, Case{60, 60, 994, 995, 996, false},
                        Case{10, 10, 996, 996, 996, false}, Case{20, 10, 500, 500, 500, true}}) {
    for (int draw = 0; draw < 25; ++draw) {
      SCOPED_TRACE(testing::Message() << "lastlevel " << c.lastLevel << ", L " << c.level << ", R " << c.rank);
      auto& manager = Manager();
      Progress().SetCurrentLevel(c.level);
      // Set anew for each draw, since a build changes them: lastlevel ends as the current level,
      // so a second draw would otherwise see no progress.
      manager.lastlevel = c.lastLevel;
      manager.playerRank = c.rank;
      manager.rankUp = true;  // a move away from 1 turns it; none keeps it
      ASSERT_TRUE(manager.CreateNeighbourCardsData());
      EXPECT_GE(manager.playerRank, c.lowest);
      EXPECT_LE(manager.playerRank, c.highest);
      EXPECT_EQ(manager.rankUp, c.rankUp);
      EXPECT_EQ(manager.lastlevel, c.level);
      EXPECT_EQ(manager.playerProfile->PlayerRank(), manager.playerRank);
    }
  }
}

TEST_F(PlayerProfileManagerTest, NeighboursAreRankedAroundThePlayerOnlyWhereTheRanksExist) {
  struct Case {
    int rank;
    std::vector<int> ranks;
  };
  // Zero means the row has no rank. At rank 13 the rows above hold 10, 11 and 12; at rank 12 all
  // three lose theirs, not just the one that would be 9. At rank 9 the rows below have none
  // either.
  for (const Case& c : {Case{12, {0, 0, 0, 13, 14, 15}}, Case{13, {10, 11, 12, 14, 15, 16}}, Case{9, {0, 0, 0, 0, 0, 0}}}) {
    SCOPED_TRACE(c.rank);
    auto& manager = Manager();
    Progress().SetCurrentLevel(30);
    manager.lastlevel = 31;  // above the level: the rank stays
    manager.playerRank = c.rank;
    ASSERT_TRUE(manager.CreateNeighbourCardsData());
    ASSERT_EQ(manager.neighbourLeaderboardCardsData.size(), 6u);
    for (int i = 0; i < 6; ++i) {
      const auto& row = manager.neighbourLeaderboardCardsData[i];
      EXPECT_EQ(row.rank, c.ranks[i]) << i;
      // The rows stay within three levels of the player's 30 and run from the highest level down,
      // equal levels allowed.
      EXPECT_GE(row.level, 27);
      EXPECT_LE(row.level, 33);
      if (i > 0) {
        EXPECT_LE(row.level, manager.neighbourLeaderboardCardsData[i - 1].level);
      }
    }
  }
}

// The spread of three levels allowed at level 30 would reach -2 here, so this pins the floor at 1.
TEST_F(PlayerProfileManagerTest, AtLevelOneTheThreeRowsBelowStayAtLevelOne) {
  Progress().SetCurrentLevel(1);
  for (int draw = 0; draw < 20; ++draw) {
    ASSERT_TRUE(Manager().CreateNeighbourCardsData());
    for (int i = 3; i < 6; ++i) EXPECT_EQ(Manager().neighbourLeaderboardCardsData[i].level, 1);
  }
}

TEST_F(PlayerProfileManagerTest, TheTopTenMovesOncePerLivesManagerAndEveryTimeWithoutOne) {
  auto& manager = Manager();
  Progress().SetCurrentLevel(5);
  ASSERT_TRUE(manager.CreateTopTenCardsData());
  // Copies the levels out, so that a snapshot stays as it was when a later update changes the
  // rows.
  auto levels = [&] {
    std::vector<int> all;
    for (const auto& row : manager.topTenLeaderboardCardsData) all.push_back(row.level);
    return all;
  };
  auto first = levels();
  auto* lives = Economy::LifeManager::Instance();
  // This flag decides whether the update may move the levels; the first update clears it, and the
  // second then changes nothing.
  ASSERT_TRUE(lives && lives->firstPlay);
  ASSERT_TRUE(manager.UpdataTopTen());
  EXPECT_FALSE(lives->firstPlay);
  auto moved = levels();
  int total = 0;
  for (int i = 0; i < 10; ++i) total += moved[i];
  int before = 0;
  for (int i = 0; i < 10; ++i) before += first[i];
  // The ten rows together gain 10 to 100 levels, 1 to 10 a row on average. Comparing totals holds
  // even if rows change places.
  EXPECT_GE(total - before, 10);
  EXPECT_LE(total - before, 100);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(manager.topTenLeaderboardCardsData[i].rank, i + 1);
  ASSERT_TRUE(manager.UpdataTopTen());
  EXPECT_EQ(levels(), moved);  // this lives manager has had its move

  // With no lives manager there is no flag to stop the move, so the next update changes the levels
  // again.
  Engine::Destroy(lives->Owner());
  harness.StepFrames(1);
  ASSERT_TRUE(manager.UpdataTopTen());
  EXPECT_NE(levels(), moved);
}

TEST_F(PlayerProfileManagerTest, GeneratedNamesComeFromTheNameTableOrArePlayerWithAnOptionalNumber) {
  const auto* table = LeaderBoard::FakePlayerNames::Current();
  ASSERT_TRUE(table);
  ASSERT_EQ(table->rows.size(), 9u);
  // The fallback name is allowed beside the table's 9 rows of 6 names.
  std::set<std::string> names{"Player"};
  for (const auto& row : table->rows) {
    EXPECT_EQ(row.size(), 6u);
    names.insert(row.begin(), row.end());
  }
  std::regex form("([A-Za-z]+)([0-9]{4})?");
  std::set<std::string> seen;
  bool numbered = false, plain = false, player = false;
  // Names are drawn at random, so many draws are needed for all three kinds to turn up: numbered,
  // plain and the fallback.
  for (int draw = 0; draw < 400; ++draw) {
    std::string id = LeaderBoard::FakePlayerRankTool::RandomID();
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(id, parts, form)) << id;
    EXPECT_TRUE(names.contains(parts[1].str())) << id;
    if (parts[2].matched) {
      int number = std::stoi(parts[2].str());
      EXPECT_GE(number, 1000);
      EXPECT_LE(number, 9998);
    }
    (parts[2].matched ? numbered : plain) = true;
    player = player || parts[1].str() == "Player";
    seen.insert(parts[1].str());
  }
  EXPECT_TRUE(numbered && plain && player);
  EXPECT_GT(seen.size(), 20u);
  // Row 0, row 10 and column 6 lie outside what the table answers for, and each gives the fallback
  // name instead of failing.
  for (auto [row, column] : {std::pair{0, 2}, std::pair{10, 0}, std::pair{3, 6}}) {
    EXPECT_TRUE(LeaderBoard::FakePlayerRankTool::IDTable(row, column).starts_with("Player")) << row << "," << column;
  }
}

// The save replaces the zero both in the live manager and in the stored text. 996 is also the rank
// a record without a readable one ends up with.
TEST_F(PlayerProfileManagerTest, ARankOfZeroIsSavedAndKeptAs996) {
  Manager().playerRank = 0;
  PlayerProfileManager::SaveLeaderboardData();
  EXPECT_EQ(Manager().playerRank, 996);
  EXPECT_NE(Stored().find(R"("playerRank":996)"), std::string::npos) << Stored();
}

TEST_F(PlayerProfileManagerTest, ABoughtOfferIsLostWithoutASaveAndKeptWithOne) {
  PlayerProfileManager::SetBuySpecial(true);
  EXPECT_TRUE(PlayerProfileManager::BuySpecial());
  // Relaunch quits the game in the orderly way, and still the flag is gone: only
  // SaveLeaderboardData keeps it.
  Relaunch();
  EXPECT_FALSE(PlayerProfileManager::BuySpecial());
  PlayerProfileManager::SetBuyDiamond(true);
  PlayerProfileManager::SaveLeaderboardData();
  Relaunch();
  EXPECT_TRUE(PlayerProfileManager::BuyDiamond());
  EXPECT_FALSE(PlayerProfileManager::BuySpecial());
}

TEST_F(PlayerProfileManagerTest, WithoutAManagerTheOfferFlagsReadFalseAndWritesDoNothing) {
  Engine::Destroy(Manager().Owner());
  harness.StepFrames(1);
  ASSERT_FALSE(PlayerProfileManager::Instance());
  PlayerProfileManager::SetBuySpecial(true);
  EXPECT_FALSE(PlayerProfileManager::BuySpecial());
  EXPECT_FALSE(PlayerProfileManager::DataLoaded());
  EXPECT_EQ(PlayerProfileManager::Leaderboard(), nullptr);
  // The log is counted from the launch on, so both the calls without a manager and the scene's
  // start must be quiet.
  EXPECT_EQ(Complaints(), 0);
}

// A damaged record keeps what still reads, the offer flags above all.
TEST_F(PlayerProfileManagerTest, ARecordThatDoesNotParseWhollyKeepsEveryMemberThatStillReads) {
  struct Case {
    std::string text;
    bool buySpecial;
    int rank;
  };
  // The first text has a number in place of the top ten, yet its rank 40 survives. The second has
  // a word for hasInit and no rank, so the rank becomes 996. The third has nothing to read, which
  // leaves the flag false as well.
  for (const Case& c : {Case{R"({"buySpecial":true,"buyDiamond":false,"topTenDatas":7,"playerRank":40})", true, 40},
                        Case{R"({"buySpecial":true,"hasInit":"yes","lastLevel":3})", true, 996},
                        Case{"not a record", false, 996}}) {
    SCOPED_TRACE(c.text);
    Engine::PreferenceStore::Current().SetString(PlayerProfileManager::PreferenceKey, c.text);
    harness.logs().Clear();
    Relaunch();
    EXPECT_GE(harness.logs().Count(Engine::LogLevel::Warning, "leaderboard record"), 1);
    EXPECT_EQ(PlayerProfileManager::BuySpecial(), c.buySpecial);
    EXPECT_EQ(Manager().playerRank, c.rank);
    EXPECT_TRUE(Manager().isLoadLeaderboardData);
  }
}

TEST_F(PlayerProfileManagerTest, ABuildPartThatKeepsFailingIsNamedAfterTenFramesAndTheBuildEnds) {
  auto& manager = Manager();
  // Both the top ten and the neighbours need the level progress, so without it each part fails on
  // every attempt.
  manager.levelProgress = nullptr;
  manager.CreateLeaderboardData();
  // One frame short of the limit the build must still be trying. Two frames later it counts as
  // created although both parts failed, so nothing waits on it forever, and each part is reported
  // once.
  harness.StepFrames(PlayerProfileManager::BuildAttempts - 1);
  EXPECT_FALSE(manager.DataCreated);
  harness.StepFrames(2);
  EXPECT_TRUE(manager.DataCreated);
  EXPECT_EQ(harness.logs().Count(Engine::LogLevel::Error, "gave up on the top ten after 10 frames"), 1);
  EXPECT_EQ(harness.logs().Count(Engine::LogLevel::Error, "gave up on the neighbours after 10 frames"), 1);
}

}  // namespace
}  // namespace Vessik::PlayerData
