/*
 * Checks what the stored leaderboard data keeps across a simulated relaunch. Each test adds the
 * asset, changes or replaces its file, relaunches and adds the asset again, and then reads the
 * values from the new object. The authored team id serves as the value that must survive when the
 * file offers no other.
 */
#include "social/LeaderboardStoredDatas.h"

#include <gtest/gtest.h>

#include <fstream>

#include "../foundation/StorageFixture.h"
#include "platform/storage/BinaryWriter.h"

namespace Vessik::LeaderBoard {
namespace {

class LeaderboardStoredDatasTest : public Testing::StorageFixture {
 protected:
  LeaderboardStoredDatas& Add() {
    return game().Assets().Add<LeaderboardStoredDatas>("LeaderboardStoredDatas", {{"teamId", "authored-team"}});
  }
};

TEST_F(LeaderboardStoredDatasTest, SettersStoreWithoutSavingAndSaveDataWritesEveryField) {
  auto& stored = Add();
  stored.SetCity("Lyon");
  stored.SetCountry("France");
  EXPECT_FALSE(HasStoredFile(stored));
  stored.SetCountryCode("fr");
  stored.SaveData();
  Relaunch();
  auto& reloaded = Add();
  EXPECT_EQ(reloaded.City(), "Lyon");
  EXPECT_EQ(reloaded.Country(), "France");
  EXPECT_EQ(reloaded.CountryCode(), "fr");
  EXPECT_EQ(reloaded.TeamId(), "authored-team");
}

TEST_F(LeaderboardStoredDatasTest, AnOldFileEndingAfterTheCountryCodeKeepsTheTeamAndSaysSoOnce) {
  auto& stored = Add();
  stored.SaveData();
  ASSERT_TRUE(HasStoredFile(stored));  // written, so the older bytes below replace it
  Engine::BinaryWriter writer;
  // Fields are read back in this order: the first-time flag, city, country, country code. The file
  // stops where the team id would follow.
  writer.WriteBoolean(true);
  writer.WriteString("Lyon");
  writer.WriteString("France");
  writer.WriteString("fr");
  auto file = Engine::Encryption::EncryptFile(writer.Data(), Testing::TestPassword, Testing::TestTag);
  std::ofstream(stored.FilePath(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  Relaunch();
  auto& reloaded = Add();
  EXPECT_TRUE(reloaded.SaveUserDataFirstTime());
  EXPECT_EQ(reloaded.CountryCode(), "fr");
  EXPECT_EQ(reloaded.TeamId(), "authored-team");
  // A short file is expected, so it is told at Info level, and the fields read before its end are
  // kept.
  EXPECT_EQ(logs().Count(Engine::LogLevel::Info, "Error loading data "), 1);
  EXPECT_EQ(logs().Count(Engine::LogLevel::Warning) + logs().Count(Engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace Vessik::LeaderBoard
