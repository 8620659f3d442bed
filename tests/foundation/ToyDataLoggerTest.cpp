// The saved board's two toy lists, the flag and the seconds left, as stored.
#include "foundation/ToyDataLogger.h"

#include <gtest/gtest.h>

#include "StorageFixture.h"
#include "foundation/LevelTimeLogger.h"
#include "foundation/ToyDataInSlotLogger.h"
#include "platform/crypto/Encryption.h"
#include "platform/engine/SceneObject.h"

namespace Vessik::Data {
namespace {

// Checks the exact stored bytes of the board, rack and level time assets, then relaunches and
// loads them again. The byte lists pin the file format: a change that breaks them would also make
// existing saves unreadable.
class ToyDataLoggerTest : public Testing::StorageFixture {
 protected:
  Engine::Bytes Payload(const Core::StoredScriptableObject& asset) { return StoredPayload(asset); }
  Engine::Transform& ToyAt(glm::vec3 position) {
    auto& toy = Engine::SceneObject::Create("Toy");
    toy.transform().SetPosition(position);
    return toy.transform();
  }
};

TEST_F(ToyDataLoggerTest, OneBoardToyIsTheCountTheIdAndThreeFloats) {
  auto& board = game().Assets().Add<ToyDataLogger>("ToyDataLogger");
  int changes = 0;
  // Counts over both Init and SaveData, so the expected 1 means that the pair gives a single
  // notice.
  board.OnGameDataChanged = [&] { ++changes; };
  board.Init("duck", ToyAt({1.5f, 0, -2}));
  board.SaveData();
  EXPECT_EQ(changes, 1);
  // 21 bytes: the count 1 as a little-endian int32, the length 4 with "duck", then three floats.
  // 1.5 is 0x3FC00000 and -2 is 0xC0000000, each with its lowest byte first.
  Engine::Bytes expected{1, 0, 0, 0, 4, 'd', 'u', 'c', 'k', 0x00, 0x00, 0xC0, 0x3F, 0, 0, 0, 0, 0x00, 0x00, 0x00, 0xC0};
  EXPECT_EQ(Payload(board), expected);

  Relaunch();
  auto& loaded = game().Assets().Add<ToyDataLogger>("ToyDataLogger");
  ASSERT_EQ(loaded.ToyDatas().size(), 1u);
  EXPECT_EQ(loaded.ToyDatas()[0].toyId, "duck");
  EXPECT_EQ(loaded.ToyDatas()[0].Position(), glm::vec3(1.5f, 0, -2));
}

TEST_F(ToyDataLoggerTest, InitAndClearChangeOnlyMemory) {
  auto& board = game().Assets().Add<ToyDataLogger>("ToyDataLogger");
  board.Init("duck", ToyAt({0, 0, 0}));
  EXPECT_FALSE(HasStoredFile(board));
  board.SaveData();
  // Neither the clearing nor the cube added after it is saved, so the relaunch must bring back the
  // duck from the last SaveData.
  board.ClearDatas();
  board.Init("cube", ToyAt({0, 0, 0}));
  Relaunch();
  auto& loaded = game().Assets().Add<ToyDataLogger>("ToyDataLogger");
  ASSERT_EQ(loaded.ToyDatas().size(), 1u);
  EXPECT_EQ(loaded.ToyDatas()[0].toyId, "duck");
}

TEST_F(ToyDataLoggerTest, AnEmptyRackIsFourZeroBytesAndTheCountIsTheRecordsRead) {
  auto& rack = game().Assets().Add<ToyDataInSlotLogger>("ToyDataInSlotLogger");
  rack.SaveObjectListCount(0);
  EXPECT_EQ(Payload(rack), (Engine::Bytes{0, 0, 0, 0}));

  rack.SaveObjectListCount(2);  // the saver's announced size, saved with the list as it stands
  rack.Init("a", ToyAt({1, 2, 3}));
  rack.Init("b", ToyAt({4, 5, 6}));
  rack.SaveData();
  EXPECT_EQ(rack.Count(), 2);
  Relaunch();
  auto& loaded = game().Assets().Add<ToyDataInSlotLogger>("ToyDataInSlotLogger");
  // No size was announced to this new instance, so the 2 can only come from the stored file.
  EXPECT_EQ(loaded.Count(), 2);
  ASSERT_EQ(loaded.ToyDatas().size(), 2u);
  EXPECT_EQ(loaded.ToyDatas()[1].Position(), glm::vec3(4, 5, 6));
}

TEST_F(ToyDataLoggerTest, TheSecondsLeftAndTheLevelsStarsAreStored) {
  auto& saved = game().Assets().Add<LevelTimeLogger>("LevelTimeLogger");
  saved.SetTime(75);
  saved.SetStars(300);
  // Each setter saves by itself, with no SaveData call. The seconds come first, then the stars:
  // 300 is 0x012C, stored as 2C 01 00 00.
  EXPECT_EQ(Payload(saved), (Engine::Bytes{75, 0, 0, 0, 0x2C, 0x01, 0, 0}));
  Relaunch();
  auto& loaded = game().Assets().Add<LevelTimeLogger>("LevelTimeLogger");
  EXPECT_EQ(loaded.Time(), 75);
  EXPECT_EQ(loaded.Stars(), 300);
}

TEST_F(ToyDataLoggerTest, ASecondsFileWrittenBeforeTheStarsWereKeptLoadsWithNoStars) {
  auto& saved = game().Assets().Add<LevelTimeLogger>("LevelTimeLogger");
  // Makes a file with 12 stars, so that 0 after the relaunch proves the replacement was the one
  // loaded.
  saved.SetStars(12);
  // A save still pending could land after the replacement below and overwrite it.
  test.WaitForSaves();
  Engine::FileStorage::ReplaceAtomically(saved.FilePath(), saved.TempFilePath(),
                                         Engine::Encryption::EncryptFile(Engine::Bytes{40, 0, 0, 0}, Testing::TestPassword,
                                                                         Testing::TestTag),
                                         false);
  Relaunch();
  auto& loaded = game().Assets().Add<LevelTimeLogger>("LevelTimeLogger");
  // The four bytes hold only the seconds. The reader has to notice that the payload ends there and
  // leave the stars at 0; simply reading on would log an error, which the last check forbids.
  EXPECT_EQ(loaded.Time(), 40);
  EXPECT_EQ(loaded.Stars(), 0);
  EXPECT_EQ(logs().Count(Engine::LogLevel::Warning), 0);
  EXPECT_EQ(logs().Count(Engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace Vessik::Data
