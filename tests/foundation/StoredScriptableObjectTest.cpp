/*
 * Runs stored assets through save, restart and load, and checks both the values that come back and
 * the files on disk. Probe is the asset under test: enabling it loads its file over the authored
 * values, and each SetNumber hands a save to a background writer. File checks therefore wait for
 * the writer first, or reach a durability point such as a focus loss, pause or quit. SyncGate
 * stalls that writer inside a sync so that the order and loss of pending saves can be observed.
 * The last two tests kill a forked child in the middle of saving and load what it left.
 */
#include "foundation/StoredScriptableObject.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <fstream>
#include <random>

#include "StorageFixture.h"
#include "support/SyncRecorder.h"
#include "platform/crypto/Encryption.h"
#include "platform/crypto/TextEncryption.h"
#include "platform/storage/SaveWriter.h"
#include "platform/storage/StorageError.h"

namespace Vessik::Core {
namespace {

namespace fs = std::filesystem;
using Engine::BinaryReader;
using Engine::BinaryWriter;
using Engine::Bytes;
using Engine::FileStorage;
using Engine::LogLevel;

// The start shared by both load warnings. Tests append either " File is deleted." or directly
// "\nError: ", so the full match also tells whether the file was dropped or kept.
constexpr const char* Warning = "An error occured while decrypting the saved file for: Probe.";

// A stored asset with an int and a text: payload int32 number, text text.
class Probe : public StoredScriptableObject {
 public:
  void ReadFields(Engine::AssetFields& fields) override { fields("number", number)("text", text); }
  // The paths have to be set before Load, which looks for the file there. The reader must take the
  // fields in the order SetNumber writes them, as the payload carries no names. Each field is
  // assigned as soon as it is read, so a payload that ends early leaves the later fields at their
  // authored values.
  void OnEnabled() override {
    SetFilePaths();
    Load([this](BinaryReader& reader) {
      number = reader.ReadInt32();
      text = reader.ReadString();
    });
  }
  // The member changes before Save is called, so the new value stays in memory even when Save
  // throws, writes nothing or fails later on the writer.
  void SetNumber(int value) {
    number = value;
    Save([this](BinaryWriter& writer) {
      writer.WriteInt32(number);
      writer.WriteString(text);
    });
  }
  // Lets a test store a payload of its own shape, such as one that Probe's reader can't finish.
  void SaveWith(const WriteAction& writeAction) { Save(writeAction); }

  int number = 0;
  std::string text;
};

// Both values differ from Probe's member defaults, 0 and the empty text, so a test can tell
// authored values from fields that were not filled at all.
const nlohmann::json Authored = {{"number", 5}, {"text", "authored"}};

class StoredScriptableObjectTest : public Testing::StorageFixture {
 protected:
  Probe& AddProbe() { return game().Assets().Add<Probe>("Probe", Authored); }
  Probe& RelaunchProbe() {
    Relaunch();
    return AddProbe();
  }
  // Waits for the writer first; without that the file could be absent or still hold the previous
  // save.
  std::uintmax_t FileSize(const Probe& probe) {
    test.WaitForSaves();
    return fs::file_size(probe.FilePath());
  }
  Bytes FileBytes(const Probe& probe) {
    test.WaitForSaves();
    return FileStorage::ReadAll(probe.FilePath());
  }
  // Writes in place and doesn't wait for the writer, so no save may be pending, or it could land
  // on top of this content. Truncating matters for the damaged cases that are shorter than the
  // file they replace.
  void OverwriteFile(const Probe& probe, const Bytes& content) {
    std::ofstream out(probe.FilePath(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(content.data()), static_cast<std::streamsize>(content.size()));
  }
};

// Content is padded to whole 16-byte blocks with at least one byte of padding: 0 and 3 bytes both
// end at 96, while 16 bytes fill a block exactly and need another one, giving 112.
TEST_F(StoredScriptableObjectTest, FileSizesFollowThePayload) {
  struct Case {
    const char* what;
    std::function<void(BinaryWriter&)> write;
    std::uintmax_t size;
  };
  const Case cases[] = {
      {"empty payload", [](BinaryWriter&) {}, 96},
      {"three Booleans", [](BinaryWriter& w) { w.WriteBoolean(true); w.WriteBoolean(false); w.WriteBoolean(true); }, 96},
      {"16 bytes", [](BinaryWriter& w) { w.WriteInt64(1); w.WriteInt64(2); }, 112},
  };
  Probe& probe = AddProbe();
  for (const auto& c : cases) {
    probe.SaveWith(c.write);
    EXPECT_EQ(FileSize(probe), c.size) << c.what;
  }
}

TEST_F(StoredScriptableObjectTest, SavedValuesComeBackAfterARestart) {
  Probe& probe = AddProbe();
  probe.text = "changed";
  probe.SetNumber(42);
  Probe& loaded = RelaunchProbe();
  EXPECT_EQ(loaded.number, 42);
  EXPECT_EQ(loaded.text, "changed");
  EXPECT_EQ(logs().Count(LogLevel::Warning), 0);
}

TEST_F(StoredScriptableObjectTest, WithoutAFileTheAuthoredValuesStand) {
  Probe& probe = AddProbe();
  EXPECT_EQ(probe.number, 5);
  EXPECT_EQ(probe.text, "authored");
  EXPECT_TRUE(FolderEntries().empty());
  EXPECT_EQ(logs().Entries().size(), 0u);
}

// Equal values must not give equal files, so encryption has to take something new for each save.
// FileBytes waits after each save; otherwise the second could replace the first while it is still
// pending.
TEST_F(StoredScriptableObjectTest, SavingTheSameValuesTwiceGivesDifferentFilesOfTheSameLength) {
  Probe& probe = AddProbe();
  probe.SetNumber(1);
  Bytes first = FileBytes(probe);
  probe.SetNumber(1);
  Bytes second = FileBytes(probe);
  EXPECT_EQ(first.size(), second.size());
  EXPECT_NE(first, second);
}

TEST_F(StoredScriptableObjectTest, AShorterContainerOverALongerFileLeavesNoOldBytes) {
  Probe& probe = AddProbe();
  probe.text = std::string(1000, 'x');
  probe.SetNumber(1);
  // The payload is 4 bytes of number, 2 bytes of length prefix and 1000 characters. A short text
  // such as "authored" needs only one byte for its length.
  EXPECT_EQ(FileSize(probe), Engine::Encryption::ContainerSize(4 + 2 + 1000));
  probe.text = "";
  probe.SetNumber(2);
  // Now the payload is 4 bytes of number and one length byte for the empty text. These 5 bytes fit
  // the smallest container, so any tail of the long file would show up in the size.
  EXPECT_EQ(FileSize(probe), 96u);
  EXPECT_EQ(RelaunchProbe().number, 2);
}

TEST_F(StoredScriptableObjectTest, FileNameIsTheCipheredAssetNameOfLettersAndDigitsAndNoScratchStays) {
  Probe& probe = AddProbe();
  std::string name = probe.FilePath().filename().string();
  EXPECT_EQ(name, Engine::TextEncryption::Encrypt("Probe", Testing::TestPassword));
  EXPECT_EQ(probe.FilePath().parent_path(), test.dataFolder());
  EXPECT_EQ(probe.TempFilePath().filename().string(), "temp" + name);
  EXPECT_FALSE(name.empty());
  // The cast is needed because isalnum is undefined for negative values, which a plain char can
  // hold.
  for (char c : name) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << name;

  probe.SetNumber(3);
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{name});
  // The name has to come out the same in every launch, or the relaunched probe would miss its
  // file. The folder still holding just that one entry confirms it.
  RelaunchProbe();
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{name});
}

TEST_F(StoredScriptableObjectTest, LoadRemovesAScratchFileLeftByAnInterruptedSave) {
  Probe& probe = AddProbe();
  probe.SetNumber(8);
  test.WaitForSaves();
  fs::path scratch = probe.TempFilePath();
  // Stands in for a save that ended before its scratch file took the real file's place. The load
  // must take 8 from the real file and ignore this content.
  std::ofstream(scratch) << "half a container";
  EXPECT_EQ(RelaunchProbe().number, 8);
  EXPECT_FALSE(fs::exists(scratch));
}

TEST_F(StoredScriptableObjectTest, BadContainersAreDeletedWithTheWarningAndTheAuthoredValuesStand) {
  struct Case {
    const char* what;
    std::function<Bytes(const Bytes&)> damage;
  };
  // The good file holds number 77 and "authored", 13 bytes of payload in a 96-byte container.
  // Cutting 7 bytes leaves 89, no longer whole blocks, and byte 50 lies inside the file. The last
  // two cases are well-formed containers made with a tag or password that differs from the one
  // used to load.
  const Case cases[] = {
      {"cut short", [](const Bytes& good) { return Bytes(good.begin(), good.end() - 7); }},
      {"shorter than its header", [](const Bytes& good) { return Bytes(good.begin(), good.begin() + 31); }},
      {"empty", [](const Bytes&) { return Bytes{}; }},
      {"flipped bit", [](const Bytes& good) { Bytes bad = good; bad[50] ^= 0x10; return bad; }},
      {"other tag",
       [](const Bytes&) { return Engine::Encryption::EncryptFile(Bytes(9, 0), Testing::TestPassword, Testing::TestTag ^ 1); }},
      {"other password",
       [](const Bytes&) { return Engine::Encryption::EncryptFile(Bytes(9, 0), "another build's password", Testing::TestTag); }},
  };
  // Each round begins in a fresh game but finds the file with 6 from the round before, which
  // SetNumber(77) then replaces. Expecting exactly one warning in every round relies on the log
  // starting anew with each launch.
  for (const auto& c : cases) {
    Probe& probe = AddProbe();
    probe.SetNumber(77);
    // FileBytes runs first, as part of the argument, and waits for the save of 77. The overwrite
    // can then no longer be undone by the writer.
    OverwriteFile(probe, c.damage(FileBytes(probe)));
    Probe& reloaded = RelaunchProbe();
    EXPECT_EQ(reloaded.number, 5) << c.what;
    EXPECT_EQ(reloaded.text, "authored") << c.what;
    EXPECT_FALSE(fs::exists(reloaded.FilePath())) << c.what;
    EXPECT_EQ(logs().Count(LogLevel::Warning, std::string(Warning) + " File is deleted.\nError: "), 1) << c.what;

    reloaded.SetNumber(6);  // the next save writes a new file and leaves no scratch file
    EXPECT_TRUE(ScratchFiles().empty()) << c.what;
    EXPECT_EQ(RelaunchProbe().number, 6) << c.what;
    Relaunch();
  }
}

TEST_F(StoredScriptableObjectTest, WarningCarriesTheFailure) {
  Probe& probe = AddProbe();
  // The probe has saved nothing, so this creates the file. Its container is sound apart from the
  // tag, which makes the tag check the failure that the warning has to quote.
  OverwriteFile(probe, Engine::Encryption::EncryptFile(Bytes{}, Testing::TestPassword, 1));
  RelaunchProbe();
  EXPECT_EQ(logs().Count(LogLevel::Warning, "\nError: Vessik::Engine::CryptoHelpException: File destroyed"), 1);
}

TEST_F(StoredScriptableObjectTest, AFileThatCannotBeReadIsKeptWithTheWarningWithoutDeletion) {
  Probe& probe = AddProbe();
  fs::create_directory(probe.FilePath());  // opens, but reads fail
  Probe& reloaded = RelaunchProbe();
  EXPECT_EQ(reloaded.number, 5);
  EXPECT_TRUE(fs::exists(reloaded.FilePath()));
  EXPECT_EQ(logs().Count(LogLevel::Warning, std::string(Warning) + "\nError: Vessik::Engine::StorageError: Can not read"), 1);
  EXPECT_EQ(logs().Count(LogLevel::Warning, "File is deleted"), 0);
}

TEST_F(StoredScriptableObjectTest, ANamedPipeInTheFilesPlaceIsAnUnreadableFileAndDoesNotBlock) {
  Probe& probe = AddProbe();
  // A plain open of a pipe for reading waits until some process opens it for writing. No process
  // does here, so a load that opened the pipe that way would hang the test.
  ASSERT_EQ(::mkfifo(probe.FilePath().c_str(), 0600), 0);
  Probe& reloaded = RelaunchProbe();
  EXPECT_EQ(reloaded.number, 5);
  EXPECT_TRUE(fs::is_fifo(reloaded.FilePath()));
  EXPECT_EQ(logs().Count(LogLevel::Warning, std::string(Warning) + "\nError: Vessik::Engine::StorageError: Can not read"), 1);
  EXPECT_THROW(reloaded.SetNumber(6), Engine::StorageError);
  EXPECT_TRUE(fs::is_fifo(reloaded.FilePath()));
}

TEST_F(StoredScriptableObjectTest, AKeptUnreadableFileIsNeverReplacedAndTheRefusalNamesTheAsset) {
  Probe& probe = AddProbe();
  fs::create_directory(probe.FilePath());
  Probe& reloaded = RelaunchProbe();
  // Two values, because the refusal has to hold for every later save and not only for the first
  // one after the failed load.
  for (int value : {6, 7}) {
    try {
      reloaded.SetNumber(value);
      FAIL() << "saved " << value;
    } catch (const Engine::StorageError& e) {
      EXPECT_NE(std::string(e.what()).find("The saved file for: Probe could not be read"), std::string::npos) << e.what();
    }
    EXPECT_EQ(reloaded.number, value);  // this run's values stay in memory
    EXPECT_TRUE(fs::is_directory(reloaded.FilePath()));
  }
  EXPECT_TRUE(ScratchFiles().empty());
}

TEST_F(StoredScriptableObjectTest, AFileReadableAgainAtTheFirstSaveKeepsItsSavedValues) {
  Probe& probe = AddProbe();
  probe.text = "saved";
  probe.SetNumber(42);
  Bytes saved = FileBytes(probe);
  fs::remove(probe.FilePath());
  fs::create_directory(probe.FilePath());  // unreadable while the asset loads
  Probe& reloaded = RelaunchProbe();
  EXPECT_EQ(reloaded.number, 5);

  fs::remove(reloaded.FilePath());
  OverwriteFile(reloaded, saved);  // readable again before the first save
  // SetNumber puts 7 in memory, but the save finds that the file kept from the failed load can now
  // be read and takes its values instead of writing over them. The 7 gives way to 42, and the text
  // changes from "authored" to "saved".
  reloaded.SetNumber(7);
  EXPECT_EQ(reloaded.number, 42);
  EXPECT_EQ(reloaded.text, "saved");
  Probe& again = RelaunchProbe();
  EXPECT_EQ(again.number, 42);
  EXPECT_EQ(again.text, "saved");
}

TEST_F(StoredScriptableObjectTest, ALinkToNothingCountsAsNoFileWithAWarningAndTheNextSaveReplacesIt) {
  Probe& probe = AddProbe();
  fs::path nowhere = test.dataFolder() / "nowhere";
  fs::create_symlink(nowhere, probe.FilePath());
  Probe& reloaded = RelaunchProbe();
  EXPECT_EQ(reloaded.number, 5);
  EXPECT_EQ(logs().Count(LogLevel::Warning, "The saved file for: Probe is a link to nothing"), 1);
  reloaded.SetNumber(9);
  test.WaitForSaves();
  // symlink_status looks at the entry itself and doesn't follow links, so this proves that the
  // link was replaced. The absent target on the next line proves that the save didn't write
  // through the link.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(reloaded.FilePath())));
  EXPECT_FALSE(fs::exists(nowhere));
  EXPECT_EQ(RelaunchProbe().number, 9);
}

TEST_F(StoredScriptableObjectTest, AReaderFailingOnAShortPayloadKeepsWhatItReadAndTheFile) {
  Probe& probe = AddProbe();
  // The payload is only the 4 bytes of 31. OnEnabled reads the number, then fails at the text.
  // That counts as an error of the reader and not as a damaged container, so the file stays and no
  // warning is logged.
  probe.SaveWith([](BinaryWriter& writer) { writer.WriteInt32(31); });  // no text
  Probe& reloaded = RelaunchProbe();
  EXPECT_EQ(reloaded.number, 31);
  EXPECT_EQ(reloaded.text, "authored");
  EXPECT_TRUE(fs::exists(reloaded.FilePath()));
  EXPECT_EQ(logs().Count(LogLevel::Warning), 0);
  EXPECT_EQ(logs().Count(LogLevel::Error, "Unable to read beyond the end of the payload"), 1);
}

TEST_F(StoredScriptableObjectTest, AFailedWriteIsAnErrorNamingTheAssetKeepsTheFileAndTheNextSaveTriesAgain) {
  Probe& probe = AddProbe();
  probe.SetNumber(10);
  test.WaitForSaves();
  // A directory with something in it can be neither opened for writing nor removed by a plain
  // delete, so it keeps blocking the scratch path until remove_all clears it.
  fs::create_directories(probe.TempFilePath() / "blocked");  // the scratch file cannot be made
  probe.SetNumber(11);
  EXPECT_EQ(probe.number, 11);  // the value stays in memory
  test.game().SetFocus(false);  // a durability point hears the writer's failure
  EXPECT_EQ(logs().Count(LogLevel::Error, "The saved file for: Probe could not be written"), 1);
  // The file still holds the save before the failed one: 10 as four little-endian bytes, the
  // length 8, then the text.
  EXPECT_EQ(Engine::Encryption::DecryptFile(FileStorage::ReadAll(probe.FilePath()), Testing::TestPassword,
                                            Testing::TestTag),
            Bytes({10, 0, 0, 0, 8, 'a', 'u', 't', 'h', 'o', 'r', 'e', 'd'}));

  fs::remove_all(probe.TempFilePath());
  probe.SetNumber(12);
  test.game().SetFocus(false);
  // Still the one error from before: the second save succeeded, and the old failure isn't reported
  // again.
  EXPECT_EQ(logs().Count(LogLevel::Error), 1);
  EXPECT_EQ(RelaunchProbe().number, 12);
}

TEST_F(StoredScriptableObjectTest, AFailedWriteIsReportedAtTheNextFrame) {
  Probe& probe = AddProbe();
  fs::create_directories(probe.TempFilePath() / "blocked");
  probe.SetNumber(11);
  // Settle waits until the writer is done with this path but logs nothing itself. The count of 0
  // that follows shows that a failure is held back until the game steps a frame or reaches a
  // durability point.
  test.game().Module<Engine::SaveWriter>().Settle(probe.FilePath());  // written, not yet reported
  EXPECT_EQ(logs().Count(LogLevel::Error), 0);
  test.StepFrames(1);
  EXPECT_EQ(logs().Count(LogLevel::Error, "The saved file for: Probe could not be written"), 1);
}

TEST_F(StoredScriptableObjectTest, AnAssetNotEnabledYetChangesInMemoryAndWritesNothing) {
  // Built directly and not through Assets().Add, so OnEnabled has not run and there are no paths
  // to save to.
  Probe probe;
  probe.SetNumber(4);
  EXPECT_EQ(probe.number, 4);
  EXPECT_TRUE(probe.FilePath().empty());
  EXPECT_TRUE(FolderEntries().empty());
}

TEST_F(StoredScriptableObjectTest, WithoutTheStorageSettingsNothingIsStored) {
  test.Restart();  // no keys this time
  Probe& probe = AddProbe();
  probe.SetNumber(4);
  EXPECT_TRUE(FolderEntries().empty());
  // The load in AddProbe and the save in SetNumber both lack the password, yet the error appears
  // just once.
  EXPECT_EQ(logs().Count(LogLevel::Error, "No storage password"), 1);
}

TEST_F(StoredScriptableObjectTest, RemoveStoredFileDeletesTheFile) {
  Probe& probe = AddProbe();
  probe.SetNumber(1);
  probe.RemoveStoredFile();
  EXPECT_TRUE(FolderEntries().empty());
  // Removing again with no file left must pass quietly; an exception here would fail the test.
  probe.RemoveStoredFile();
}

TEST(StoredScriptableObjectDurableTest, EverySaveOfADurableGameSyncsItsScratchFileAndTheFolder) {
  Testing::TestGameOptions options;
  options.durableWrites = true;
  Testing::TestGame test(options);
  test.game().Assets().Add<StorageSettings>(StorageSettings::AssetName,
                                            {{"password", Testing::TestPassword}, {"fcTag", Testing::TestTag}});
  auto& probe = test.game().Assets().Add<Probe>("Probe", Authored);
  // Set up after the assets are added, so the recorder sees only the syncs of the saves below.
  Testing::SyncRecorder syncs;
  for (int save = 1; save <= 2; ++save) {
    probe.SetNumber(save);
    test.WaitForSaves();
    // The scratch file's content must reach the disk before it takes the real name, and the folder
    // sync then makes the rename itself durable. In the opposite order a power cut could leave the
    // real name on incomplete content.
    EXPECT_EQ(syncs.Synced(), (std::vector<fs::path>{probe.TempFilePath(), probe.FilePath().parent_path()})) << save;
    syncs.Clear();
  }
}

// Holds the writer in its first sync, up to `holdLimit` or until Open, and
// records every sync in order; a slow disk when every sync is `delay` long.
class SyncGate {
 public:
  explicit SyncGate(std::chrono::milliseconds holdLimit, std::chrono::milliseconds delay = {}) {
    FileStorage::SetSyncHook([this, holdLimit, delay](const fs::path& synced) {
      std::unique_lock lock(guard);
      paths.push_back(synced);
      if (!held) {
        held = true;
        changed.notify_all();
        changed.wait_for(lock, holdLimit, [&] { return open; });
      }
      // Unlocked before the delay, so Open and Synced don't have to wait out a slow sync.
      lock.unlock();
      std::this_thread::sleep_for(delay);
    });
  }
  ~SyncGate() {
    // Releases a writer that is still held before the hook is taken away.
    Open();
    FileStorage::SetSyncHook({});
  }
  SyncGate(const SyncGate&) = delete;
  SyncGate& operator=(const SyncGate&) = delete;

  // Returns at once if the hold has already begun, since the condition is tested before waiting.
  // There is no time limit, so a durable save must have been started first.
  void WaitUntilHeld() {
    std::unique_lock lock(guard);
    changed.wait(lock, [&] { return held; });
  }
  void Open() {
    std::lock_guard lock(guard);
    open = true;
    changed.notify_all();
  }
  std::vector<fs::path> Synced() {
    std::lock_guard lock(guard);
    return paths;
  }

 private:
  std::mutex guard;
  std::condition_variable changed;
  bool held = false;
  bool open = false;
  std::vector<fs::path> paths;
};

// Durable saves of three probes, each run with its sync gate set up first
// (so the writer has ended before the gate goes).
class StoredScriptableObjectWriterTest : public ::testing::Test {
 protected:
  void StartGame() {
    Testing::TestGameOptions options;
    options.durableWrites = true;
    test = std::make_unique<Testing::TestGame>(options);
    test->game().Assets().Add<StorageSettings>(StorageSettings::AssetName,
                                               {{"password", Testing::TestPassword}, {"fcTag", Testing::TestTag}});
    for (const char* name : {"ProbeA", "ProbeB", "ProbeC"}) probes.push_back(&test->game().Assets().Add<Probe>(name, Authored));
  }
  // The order matters: opening the gate lets the writer go on without waiting out the hold limit,
  // then the game goes, and last the gate that the hook points to.
  void TearDown() override {
    if (gate) gate->Open();
    test.reset();
    gate.reset();
  }
  // The number in a probe's file as it is now, without waiting for the writer.
  int NumberOnDisk(const Probe& probe) {
    Bytes payload = Engine::Encryption::DecryptFile(FileStorage::ReadAll(probe.FilePath()), Testing::TestPassword,
                                                    Testing::TestTag);
    BinaryReader reader(payload);
    return reader.ReadInt32();
  }
  // Reads the values through newly loaded assets. `probes` isn't refilled, so A(), B() and C()
  // still refer to the game made by StartGame and shouldn't be used afterwards.
  std::vector<int> NumbersAfterARelaunch() {
    test->Launch();
    test->game().Assets().Add<StorageSettings>(StorageSettings::AssetName,
                                               {{"password", Testing::TestPassword}, {"fcTag", Testing::TestTag}});
    std::vector<int> numbers;
    for (const char* name : {"ProbeA", "ProbeB", "ProbeC"}) {
      numbers.push_back(test->game().Assets().Add<Probe>(name, Authored).number);
    }
    return numbers;
  }
  Probe& A() { return *probes[0]; }
  Probe& B() { return *probes[1]; }
  Probe& C() { return *probes[2]; }

  // Declared before `test` so that it is destroyed after it, which keeps the same order as
  // TearDown.
  std::unique_ptr<SyncGate> gate;
  std::unique_ptr<Testing::TestGame> test;
  std::vector<Probe*> probes;
};

TEST_F(StoredScriptableObjectWriterTest, SavesAreWrittenInTheOrderOfFirstChangeAndOnlyTheNewestOfEachWaits) {
  gate = std::make_unique<SyncGate>(std::chrono::seconds(10));
  StartGame();
  A().SetNumber(1);
  gate->WaitUntilHeld();  // the setter returned while its file is still being written
  B().SetNumber(1);
  C().SetNumber(1);
  B().SetNumber(2);
  // The queue is now B, C, A. B's 2 took the place of its 1 without moving back, and C's 3 will do
  // the same. With A's 1 already under way, the writer makes four files: A 1, B 2, C 3, A 2.
  A().SetNumber(2);  // A is under way: its new value waits behind C
  C().SetNumber(3);
  EXPECT_EQ(B().number, 2);
  gate->Open();
  test->LoseFocus();

  fs::path folder = test->dataFolder();
  // Each file accounts for two syncs, its scratch file and then the folder, so four files give
  // eight entries.
  EXPECT_EQ(gate->Synced(), (std::vector<fs::path>{A().TempFilePath(), folder, B().TempFilePath(), folder,
                                                   C().TempFilePath(), folder, A().TempFilePath(), folder}));
  test->Kill();
  EXPECT_EQ(NumbersAfterARelaunch(), (std::vector<int>{2, 2, 3}));
}

TEST_F(StoredScriptableObjectWriterTest, AFocusLossAPauseAndAQuitWaitUntilEverySaveIsOnDisk) {
  // Nothing is held, but every sync takes 40 ms. Three files with two syncs each need about 240
  // ms, long enough to expose a durability point that returns early and well below its limit of
  // two seconds.
  gate = std::make_unique<SyncGate>(std::chrono::milliseconds(0), std::chrono::milliseconds(40));  // a slow disk
  StartGame();
  // Quit comes last because the game has to accept saves for the other two points first.
  const std::function<void(Engine::Game&)> points[] = {
      [](Engine::Game& game) { game.SetFocus(false); },
      [](Engine::Game& game) { game.SetPaused(true); },
      [](Engine::Game& game) { game.Quit(); },
  };
  int value = 0;
  for (const auto& point : points) {
    ++value;
    for (Probe* probe : probes) probe->SetNumber(value);
    point(test->game());
    for (Probe* probe : probes) EXPECT_EQ(NumberOnDisk(*probe), value) << probe->Name();
  }
  EXPECT_EQ(test->logs().Count(LogLevel::Warning), 0);
}

TEST_F(StoredScriptableObjectWriterTest, ADurabilityPointWaitsTwoSecondsAtMostAndNamesTheSavesStillPending) {
  // The hold is far longer than the two seconds a durability point waits, so the wait is sure to
  // run out with A still in its first sync.
  gate = std::make_unique<SyncGate>(std::chrono::seconds(30));
  StartGame();
  A().SetNumber(1);
  gate->WaitUntilHeld();
  B().SetNumber(1);
  C().SetNumber(1);
  test->game().SetFocus(false);  // returns while the disk still holds A
  EXPECT_EQ(test->logs().Count(LogLevel::Warning,
                               "Saving still goes on after 2 s; the game goes on with these not yet written: "
                               "ProbeA, ProbeB, ProbeC"),
            1);
  gate->Open();
  test->WaitForSaves();
  for (Probe* probe : probes) EXPECT_EQ(NumberOnDisk(*probe), 1) << probe->Name();
}

TEST_F(StoredScriptableObjectWriterTest, AKillLosesOnlyTheSavesSinceTheLastDurabilityPointAndLeavesNoFileDamaged) {
  gate = std::make_unique<SyncGate>(std::chrono::seconds(1));
  StartGame();
  // The first sync is held, so the burst below waits behind it.
  for (Probe* probe : probes) probe->SetNumber(1);
  gate->WaitUntilHeld();
  gate->Open();
  test->LoseFocus();
  test->RegainFocus();
  // Assigning a new gate directly would build it first and then destroy the old one, whose
  // destructor would clear the hook just installed.
  gate.reset();  // one hook at a time
  gate = std::make_unique<SyncGate>(std::chrono::seconds(1));
  for (int value = 2; value <= 5; ++value) {
    for (Probe* probe : probes) probe->SetNumber(value);
  }
  gate->WaitUntilHeld();  // the writer is in the middle of a file
  test->Kill();
  std::vector<int> numbers = NumbersAfterARelaunch();
  EXPECT_EQ(test->logs().Count(LogLevel::Warning), 0) << "no file is damaged";
  // A is first in the queue, but how many of the values 2 to 5 were set before the writer picked
  // it up depends on timing, so only the lower bound is certain. The kill lets that file finish,
  // while later values and the other probes' saves are dropped, leaving B and C at 1.
  EXPECT_GE(numbers[0], 2) << "the file under way ends whole";
  EXPECT_EQ(numbers[1], 1) << "what was pending is lost";
  EXPECT_EQ(numbers[2], 1);
  for (const auto& entry : fs::directory_iterator(test->dataFolder())) {
    EXPECT_FALSE(entry.path().filename().string().starts_with("temp")) << entry.path();
  }
}

// A child process saves one asset in a loop and reports every completed save;
// it is killed at a random point, then the asset is loaded: the value read is
// the last reported one or the one whose save had just completed.
TEST(StoredScriptableObjectCrashTest, KilledDuringSavesTheFileAlwaysHoldsASavedValue) {
  fs::path folder = Testing::MakeTempFolder("stored-crash");
  auto start = [&](bool durable) {
    Engine::GameOptions options;
    options.dataFolder = folder;
    options.durableWrites = durable;
    auto game = std::make_unique<Engine::Game>(options);
    game->Assets().Add<StorageSettings>(StorageSettings::AssetName,
                                        {{"password", Testing::TestPassword}, {"fcTag", Testing::TestTag}});
    return game;
  };
  std::mt19937 random(20260314);
  int value = 0;
  for (int round = 0; round < 25; ++round) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    // Each side builds its game after the fork, because fork carries over only the calling thread:
    // a game made earlier would have no writer thread in the child.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeEnds[0]);
      auto game = start(true);
      auto& probe = game->Assets().Add<Probe>("Probe", Authored);
      // The text grows from 0 to 72000 characters over the rounds, so that the kill also lands
      // inside long writes.
      probe.text = std::string(static_cast<std::size_t>(round) * 3000, 't');  // containers of many blocks
      for (int next = probe.number + 1;; ++next) {
        probe.SetNumber(next);
        game->SetPaused(true);  // a durability point: the save is on disk
        // An int is small enough for a pipe to take it whole, so the parent doesn't see half a
        // report. _exit leaves without running the test framework's cleanup in the child.
        if (::write(pipeEnds[1], &next, sizeof next) != sizeof next) ::_exit(1);
      }
    }
    ::close(pipeEnds[1]);
    int reports = std::uniform_int_distribution<int>(1, 30)(random);
    int lastReported = value;
    for (int i = 0; i < reports && ::read(pipeEnds[0], &lastReported, sizeof lastReported) == sizeof lastReported; ++i) {
    }
    ::kill(child, SIGKILL);
    // Collects reports sent between the last read and the kill. The loop ends because the parent
    // has closed its own write end and the child's went with the process.
    for (int reported; ::read(pipeEnds[0], &reported, sizeof reported) == sizeof reported;) lastReported = reported;
    ::close(pipeEnds[0]);
    ::waitpid(child, nullptr, 0);
    // What the killed save left: at most a scratch file, never the plain text.
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (!entry.path().filename().string().starts_with("temp")) continue;
      // A run of sixteen 't' would mean that the payload reached the disk before it was encrypted.
      // Round 0 has an empty text, so the check starts to count from round 1.
      std::string scratch(std::istreambuf_iterator<char>(std::ifstream(entry.path(), std::ios::binary).rdbuf()), {});
      EXPECT_EQ(scratch.find(std::string(16, 't')), std::string::npos) << "round " << round;
    }

    auto game = start(false);
    auto capture = std::make_shared<Engine::CaptureSink>();
    // Added before the probe, because adding the probe loads its file and that is when a warning
    // would appear.
    game->Logs().AddSink(capture);
    auto& probe = game->Assets().Add<Probe>("Probe", Authored);
    // The kill may fall after a save completed but before its report was written, so one value
    // beyond the last report is valid too. A lower value would be a lost save.
    ASSERT_TRUE(probe.number == lastReported || probe.number == lastReported + 1)
        << "round " << round << ": read " << probe.number << " after " << lastReported;
    EXPECT_EQ(capture->Count(LogLevel::Warning), 0);
    EXPECT_FALSE(fs::exists(probe.TempFilePath()));
    value = probe.number;
  }
  // The first save is 6, one above the authored 5, and each of the 25 rounds waits for at least
  // one report, so the value ends at 30 or more.
  EXPECT_GT(value, 25);
  fs::remove_all(folder);
}

// A child process saves bursts to three assets and passes a durability point
// after every third burst, which it reports; it is killed at a random point.
// Every file then loads (its last written bytes or the ones before, never
// damaged), and none holds less than the last reported burst.
TEST(StoredScriptableObjectCrashTest, KilledDuringBurstsOfSavesNothingSetBeforeTheLastDurabilityPointIsLost) {
  fs::path folder = Testing::MakeTempFolder("stored-burst");
  auto start = [&](bool durable) {
    Engine::GameOptions options;
    options.dataFolder = folder;
    options.durableWrites = durable;
    auto game = std::make_unique<Engine::Game>(options);
    game->Assets().Add<StorageSettings>(StorageSettings::AssetName,
                                        {{"password", Testing::TestPassword}, {"fcTag", Testing::TestTag}});
    return game;
  };
  const char* names[] = {"ProbeA", "ProbeB", "ProbeC"};
  std::mt19937 random(20270104);
  int durable = 0;
  for (int round = 0; round < 15; ++round) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeEnds[0]);
      auto game = start(true);
      std::vector<Probe*> probes;
      int from = 0;
      for (const char* name : names) {
        probes.push_back(&game->Assets().Add<Probe>(name, Authored));
        // The kill can leave the three files at different bursts. Going on from the highest keeps
        // the numbers rising for every probe.
        from = std::max(from, probes.back()->number);
      }
      for (int burst = from + 1;; ++burst) {
        // Setting each value twice makes the second save meet the first one while that may still
        // be waiting or under way.
        for (int twice = 0; twice < 2; ++twice) {
          for (Probe* probe : probes) probe->SetNumber(burst);
        }
        if (burst % 3 != 0) continue;
        game->SetPaused(true);
        if (::write(pipeEnds[1], &burst, sizeof burst) != sizeof burst) ::_exit(1);
      }
    }
    ::close(pipeEnds[1]);
    int reports = std::uniform_int_distribution<int>(1, 8)(random);
    // Each report covers three bursts. `durable` changes only on a complete read, so it keeps the
    // last round's value if the child sends nothing.
    for (int i = 0, reported; i < reports && ::read(pipeEnds[0], &reported, sizeof reported) == sizeof reported; ++i) {
      durable = reported;
    }
    ::kill(child, SIGKILL);
    for (int reported; ::read(pipeEnds[0], &reported, sizeof reported) == sizeof reported;) durable = reported;
    ::close(pipeEnds[0]);
    ::waitpid(child, nullptr, 0);

    auto game = start(false);
    auto capture = std::make_shared<Engine::CaptureSink>();
    game->Logs().AddSink(capture);
    for (const char* name : names) {
      auto& probe = game->Assets().Add<Probe>(name, Authored);
      // Bursts after the last report may or may not have been written, so only a lower bound holds
      // and the three probes may differ.
      EXPECT_GE(probe.number, durable) << "round " << round << ", " << name;
    }
    EXPECT_EQ(capture->Count(LogLevel::Warning), 0) << "round " << round;
  }
  // The first report is 6, since 6 is the first burst after the authored 5 and divides by 3. Every
  // later round adds at least 3, so the final value is well above 15.
  EXPECT_GT(durable, 15);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace Vessik::Core
