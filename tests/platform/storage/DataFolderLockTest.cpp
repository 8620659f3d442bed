/*
 * Checks that a data folder has one lock holder at a time, that a second try fails with a readable
 * reason, and that letting go frees the folder.
 */
#include "platform/storage/DataFolderLock.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/TestGame.h"

namespace Vessik::Engine {
namespace {

TEST(DataFolderLockTest, OneHolderAtATimeAndTheFolderIsMadeWhenMissing) {
  auto folder = Testing::MakeTempFolder("vessik-lock") / "saves" / "tavolin";
  std::string error;
  {
    // The lock lasts as long as this object, so the end of the block releases it.
    auto first = DataFolderLock::Acquire(folder, error);
    ASSERT_TRUE(first) << error;
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_FALSE(DataFolderLock::Acquire(folder, error));
    EXPECT_EQ(error, "the data folder " + folder.string() + " is in use by another running copy of the game");
  }
  EXPECT_TRUE(DataFolderLock::Acquire(folder, error)) << error;
  std::filesystem::remove_all(folder.parent_path().parent_path());
}

}  // namespace
}  // namespace Vessik::Engine
