/*
 * Checks the preference store, which keeps integers and texts in one JSON file and writes it on
 * each set. Tests of stored values restart the harness and read again. Tests of a bad file stop
 * the game, write the file by hand and launch. A file that can not be read costs a warning and its
 * values, never the start of the game.
 */
#include "platform/storage/PreferenceStore.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/storage/FileStorage.h"
#include "support/SyncRecorder.h"
#include "support/TestGame.h"

namespace Vessik::Engine {
namespace {

namespace fs = std::filesystem;

class PreferenceStoreTest : public ::testing::Test {
 protected:
  fs::path File() const { return harness.dataFolder() / PreferenceStore::FileName; }
  // Binary mode keeps the bytes as given, and the temporary stream is closed before the function
  // returns.
  void WriteFile(const std::string& content) const { std::ofstream(File(), std::ios::binary) << content; }
  int Warnings() { return harness.logs().Count(LogLevel::Warning); }

  Testing::TestGame harness;
};

TEST_F(PreferenceStoreTest, IntegersAndTextsSurviveARestart) {
  auto& store = PreferenceStore::Current();
  store.SetInt("policy_agree", 1);
  store.SetString("leaderboardJson", "{\"rank\":3}");
  store.SetInt("policy_agree", -7);
  harness.Restart();

  auto& reread = PreferenceStore::Current();
  EXPECT_TRUE(reread.HasKey("policy_agree"));
  EXPECT_EQ(reread.GetInt("policy_agree"), -7);
  EXPECT_EQ(reread.GetString("leaderboardJson"), "{\"rank\":3}");
  EXPECT_FALSE(reread.HasKey("missing"));
  EXPECT_EQ(reread.GetInt("missing", 5), 5);
  // The scratch file is named after the real one with "temp" in front, and none may be left once a
  // set is done.
  EXPECT_FALSE(FileStorage::Exists(harness.dataFolder() / (std::string("temp") + PreferenceStore::FileName)));
}

TEST(DurablePreferenceStoreTest, EverySetOfADurableGameSyncsTheScratchFileAndTheFolder) {
  Testing::TestGameOptions options;
  options.durableWrites = true;
  // Made here and not in the fixture, because durable writes have to be chosen when the game is
  // built.
  Testing::TestGame harness(options);
  Testing::SyncRecorder syncs;
  auto& store = PreferenceStore::Current();
  for (int value = 1; value <= 2; ++value) {
    store.SetInt("policy_agree", value);
    fs::path file = harness.dataFolder() / PreferenceStore::FileName;
    EXPECT_EQ(syncs.Synced(), (std::vector<fs::path>{file.parent_path() / ("temp" + file.filename().string()),
                                                     file.parent_path()}))
        << value;
    // Emptied after each set, so the second round shows that a later set syncs again.
    syncs.Clear();
  }
}

TEST_F(PreferenceStoreTest, AValueReadAsTheOtherKindGivesTheFallback) {
  auto& store = PreferenceStore::Current();
  store.SetInt("number", 4);
  store.SetString("text", "4");
  // Nothing is converted between kinds: even the text "4" is not read as the number 4.
  EXPECT_EQ(store.GetString("number", "none"), "none");
  EXPECT_EQ(store.GetInt("text", -1), -1);
}

TEST_F(PreferenceStoreTest, ADamagedFileIsLoggedReadAsEmptyAndReplacedByTheNextSet) {
  // A cut-off object, valid JSON that is not an object, and bytes that are no text. The length of
  // 3 keeps the zero byte in the last one, which would otherwise end the string.
  for (const std::string& damaged : {std::string("{\"policy_agree\": 1"), std::string("[1, 2]"), std::string("\xff\x00\x13", 3)}) {
    // The file is written while no game runs, so the next launch is what reads it.
    harness.Kill();
    WriteFile(damaged);
    harness.Launch();
    auto& store = PreferenceStore::Current();
    EXPECT_FALSE(store.HasKey("policy_agree")) << damaged;
    EXPECT_EQ(Warnings(), 1) << damaged;

    store.SetInt("policy_agree", 1);
    harness.Restart();
    EXPECT_EQ(PreferenceStore::Current().GetInt("policy_agree"), 1) << damaged;
    // The set replaced the damaged file, so the following run has nothing to warn about.
    EXPECT_EQ(Warnings(), 0) << damaged;
  }
}

TEST_F(PreferenceStoreTest, AnIntegerOutsideThirtyTwoBitsGivesTheFallback) {
  harness.Kill();
  // "max" and "min" are the limits of a 32-bit integer, "over" and "under" are one step beyond
  // them, and "huge" is the largest unsigned 64-bit value.
  WriteFile(R"({"max": 2147483647, "min": -2147483648, "huge": 18446744073709551615,
                "over": 2147483648, "under": -2147483649})");
  harness.Launch();
  auto& store = PreferenceStore::Current();
  EXPECT_EQ(store.GetInt("max", 5), 2147483647);
  EXPECT_EQ(store.GetInt("min", 5), -2147483647 - 1);
  for (const char* key : {"huge", "over", "under"}) EXPECT_EQ(store.GetInt(key, 5), 5) << key;
}

TEST_F(PreferenceStoreTest, AFileNestedTooDeepIsReadAsEmptyAndTheNextSetIsStored) {
  harness.Kill();
  constexpr int depth = 100000;
  // policy_agree stands before the deep part and is well formed, yet it is lost too, since the
  // file is dropped as a whole.
  WriteFile("{\"policy_agree\": 1, \"deep\": " + std::string(depth, '[') + std::string(depth, ']') + "}");
  harness.Launch();
  auto& store = PreferenceStore::Current();
  EXPECT_FALSE(store.HasKey("policy_agree"));
  EXPECT_EQ(harness.logs().Count(LogLevel::Warning, "deeper than 64 levels"), 1);

  store.SetInt("policy_agree", 2);
  harness.Restart();
  EXPECT_EQ(PreferenceStore::Current().GetInt("policy_agree"), 2);
}

TEST_F(PreferenceStoreTest, AFailedWriteIsAnErrorAndTheValueStaysForTheRun) {
  auto& store = PreferenceStore::Current();
  // A folder that is not empty now has the file's name, so the save can not put its file there.
  fs::create_directories(File() / "in-the-way");
  store.SetInt("policy_agree", 1);
  EXPECT_EQ(harness.logs().Count(LogLevel::Error, "Can not save the preferences"), 1);
  EXPECT_EQ(store.GetInt("policy_agree"), 1);
}

}  // namespace
}  // namespace Vessik::Engine
