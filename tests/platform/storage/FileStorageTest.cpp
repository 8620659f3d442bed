/*
 * Checks the file helpers on real files in a temporary folder: replacing a file through a scratch
 * file, reading, telling links apart and removing. The fixture makes a folder for each test and
 * deletes it afterwards. A replace writes the scratch file first and then puts it in the target's
 * place, so a failure leaves the old target whole.
 */
#include "platform/storage/FileStorage.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/storage/StorageError.h"
#include "support/SyncRecorder.h"
#include "support/TestGame.h"

namespace Vessik::Engine {
namespace {

namespace fs = std::filesystem;

class FileStorageTest : public ::testing::Test {
 protected:
  void TearDown() override { fs::remove_all(folder); }
  // Has to stay the first member, since the two paths below are built from it.
  fs::path folder = Testing::MakeTempFolder("file-storage");
  fs::path target = folder / "target";
  fs::path scratch = folder / "temptarget";
};

TEST_F(FileStorageTest, ReplaceLeavesExactlyTheNewBytesAndNoScratchFile) {
  for (bool durable : {true, false}) {
    // The longer content goes first, so that any of its 500 bytes left behind would show after the
    // second replace.
    FileStorage::ReplaceAtomically(target, scratch, Bytes(500, 0xAA), durable);
    FileStorage::ReplaceAtomically(target, scratch, Bytes{1, 2, 3}, durable);
    EXPECT_EQ(FileStorage::ReadAll(target), (Bytes{1, 2, 3}));
    EXPECT_FALSE(FileStorage::Exists(scratch));
  }
}

TEST_F(FileStorageTest, ADurableReplaceSyncsTheScratchFileThenTheFolderAndAQuickOneNeither) {
  Testing::SyncRecorder syncs;
  FileStorage::ReplaceAtomically(target, scratch, Bytes{1, 2, 3}, true);
  // The order matters: the content must be on disk before the new name points to it, and the
  // folder sync then makes the rename itself last through a power cut.
  EXPECT_EQ(syncs.Synced(), (std::vector<fs::path>{scratch, folder}));
  syncs.Clear();
  FileStorage::ReplaceAtomically(target, scratch, Bytes{4, 5}, false);
  EXPECT_TRUE(syncs.Synced().empty());
}

TEST_F(FileStorageTest, ALongerScratchFileLeftByACrashIsEmptiedFirst) {
  for (bool durable : {true, false}) {
    // Without emptying, the 3 new bytes would be followed by 497 old ones.
    std::ofstream(scratch, std::ios::binary) << std::string(500, 'x');
    FileStorage::ReplaceAtomically(target, scratch, Bytes{1, 2, 3}, durable);
    EXPECT_EQ(FileStorage::ReadAll(target), (Bytes{1, 2, 3})) << durable;
  }
}

TEST_F(FileStorageTest, FailedReplaceKeepsTheOldFileAndRemovesTheScratchFile) {
  FileStorage::ReplaceAtomically(target, scratch, Bytes{9, 9}, true);
  fs::path folderInTheWay = folder / "blocked";
  // A folder with something in it can not be replaced by a file, so the last step of the replace
  // fails after the scratch file was written.
  fs::create_directories(folderInTheWay / "inside");
  EXPECT_THROW(FileStorage::ReplaceAtomically(folderInTheWay, scratch, Bytes{1}, true), StorageError);
  EXPECT_FALSE(FileStorage::Exists(scratch));
  EXPECT_EQ(FileStorage::ReadAll(target), (Bytes{9, 9}));
}

TEST_F(FileStorageTest, ReadingWhatIsNotAReadableFileThrowsWithThePath) {
  try {
    FileStorage::ReadAll(folder / "missing");
    FAIL() << "no error";
  } catch (const StorageError& e) {
    EXPECT_NE(std::string(e.what()).find("missing"), std::string::npos);
  }
  EXPECT_THROW(FileStorage::ReadAll(folder), StorageError);
}

TEST_F(FileStorageTest, OnlyARegularFileIsReadAndANamedPipeDoesNotBlock) {
  fs::path pipe = folder / "pipe";
  // A plain open of this pipe for reading would wait for a writer, and the test would hang.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  fs::create_directory(folder / "directory");
  for (const fs::path& entry : {pipe, folder / "directory"}) {
    try {
      FileStorage::ReadAll(entry);
      FAIL() << "read " << entry;
    } catch (const StorageError& e) {
      EXPECT_EQ(std::string(e.what()), "Can not read " + entry.string() + ": not a regular file");
    }
  }
}

TEST_F(FileStorageTest, ALinkToNothingIsNoFileAndIsToldApart) {
  // The link exists but leads nowhere. Exists follows it and says no, so IsDanglingLink is needed
  // to tell this from a free name.
  fs::create_symlink(folder / "nowhere", target);
  EXPECT_FALSE(FileStorage::Exists(target));
  EXPECT_TRUE(FileStorage::IsDanglingLink(target));
  std::ofstream(folder / "somewhere") << "x";
  fs::create_symlink(folder / "somewhere", scratch);
  EXPECT_FALSE(FileStorage::IsDanglingLink(scratch));
  EXPECT_FALSE(FileStorage::IsDanglingLink(folder / "missing"));
}

TEST_F(FileStorageTest, RemoveIsTrueOnceNothingIsLeft) {
  std::ofstream(target) << "x";
  EXPECT_TRUE(FileStorage::Remove(target));
  EXPECT_FALSE(FileStorage::Exists(target));
  // A file that is already gone counts as removed, so a caller need not check first.
  EXPECT_TRUE(FileStorage::Remove(target));
}

}  // namespace
}  // namespace Vessik::Engine
