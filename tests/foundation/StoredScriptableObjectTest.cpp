#include "foundation/StoredScriptableObject.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <fstream>
#include <random>

#include "StorageFixture.h"
#include "support/SyncRecorder.h"
#include "platform/crypto/Encryption.h"
#include "platform/crypto/TextEncryption.h"
#include "platform/storage/StorageError.h"

namespace Vessik::Core {
namespace {

namespace fs = std::filesystem;
using Engine::BinaryReader;
using Engine::BinaryWriter;
using Engine::Bytes;
using Engine::FileStorage;
using Engine::LogLevel;

constexpr const char* Warning = "An error occured while decrypting the saved file for: Probe.";

// A stored asset with an int and a text: payload int32 number, text text.
class Probe : public StoredScriptableObject {
 public:
  void ReadFields(Engine::AssetFields& fields) override { fields("number", number)("text", text); }
  void OnEnabled() override {
    SetFilePaths();
    Load([this](BinaryReader& reader) {
      number = reader.ReadInt32();
      text = reader.ReadString();
    });
  }
  void SetNumber(int value) {
    number = value;
    Save([this](BinaryWriter& writer) {
      writer.WriteInt32(number);
      writer.WriteString(text);
    });
  }
  void SaveWith(const WriteAction& writeAction) { Save(writeAction); }

  int number = 0;
  std::string text;
};

const nlohmann::json Authored = {{"number", 5}, {"text", "authored"}};

class StoredScriptableObjectTest : public Testing::StorageFixture {
 protected:
  Probe& AddProbe() { return game().Assets().Add<Probe>("Probe", Authored); }
  Probe& RelaunchProbe() {
    Relaunch();
    return AddProbe();
  }
  std::uintmax_t FileSize(const Probe& probe) { return fs::file_size(probe.FilePath()); }
  void OverwriteFile(const Probe& probe, const Bytes& content) {
    std::ofstream out(probe.FilePath(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(content.data()), static_cast<std::streamsize>(content.size()));
  }
};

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

TEST_F(StoredScriptableObjectTest, SavingTheSameValuesTwiceGivesDifferentFilesOfTheSameLength) {
  Probe& probe = AddProbe();
  probe.SetNumber(1);
  Bytes first = FileStorage::ReadAll(probe.FilePath());
  probe.SetNumber(1);
  Bytes second = FileStorage::ReadAll(probe.FilePath());
  EXPECT_EQ(first.size(), second.size());
  EXPECT_NE(first, second);
}

TEST_F(StoredScriptableObjectTest, AShorterContainerOverALongerFileLeavesNoOldBytes) {
  Probe& probe = AddProbe();
  probe.text = std::string(1000, 'x');
  probe.SetNumber(1);
  EXPECT_EQ(FileSize(probe), Engine::Encryption::ContainerSize(4 + 2 + 1000));
  probe.text = "";
  probe.SetNumber(2);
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
  for (char c : name) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << name;

  probe.SetNumber(3);
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{name});
  RelaunchProbe();
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{name});
}

TEST_F(StoredScriptableObjectTest, LoadRemovesAScratchFileLeftByAnInterruptedSave) {
  Probe& probe = AddProbe();
  probe.SetNumber(8);
  fs::path scratch = probe.TempFilePath();
  std::ofstream(scratch) << "half a container";
  EXPECT_EQ(RelaunchProbe().number, 8);
  EXPECT_FALSE(fs::exists(scratch));
}

TEST_F(StoredScriptableObjectTest, BadContainersAreDeletedWithTheWarningAndTheAuthoredValuesStand) {
  struct Case {
    const char* what;
    std::function<Bytes(const Bytes&)> damage;
  };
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
  for (const auto& c : cases) {
    Probe& probe = AddProbe();
    probe.SetNumber(77);
    OverwriteFile(probe, c.damage(FileStorage::ReadAll(probe.FilePath())));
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
  Bytes saved = FileStorage::ReadAll(probe.FilePath());
  fs::remove(probe.FilePath());
  fs::create_directory(probe.FilePath());  // unreadable while the asset loads
  Probe& reloaded = RelaunchProbe();
  EXPECT_EQ(reloaded.number, 5);

  fs::remove(reloaded.FilePath());
  OverwriteFile(reloaded, saved);  // readable again before the first save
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
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(reloaded.FilePath())));
  EXPECT_FALSE(fs::exists(nowhere));
  EXPECT_EQ(RelaunchProbe().number, 9);
}

TEST_F(StoredScriptableObjectTest, AReaderFailingOnAShortPayloadKeepsWhatItReadAndTheFile) {
  Probe& probe = AddProbe();
  probe.SaveWith([](BinaryWriter& writer) { writer.WriteInt32(31); });  // no text
  Probe& reloaded = RelaunchProbe();
  EXPECT_EQ(reloaded.number, 31);
  EXPECT_EQ(reloaded.text, "authored");
  EXPECT_TRUE(fs::exists(reloaded.FilePath()));
  EXPECT_EQ(logs().Count(LogLevel::Warning), 0);
  EXPECT_EQ(logs().Count(LogLevel::Error, "Unable to read beyond the end of the payload"), 1);
}

TEST_F(StoredScriptableObjectTest, AFailedSaveReachesTheCallerAndKeepsThePreviousFile) {
  Probe& probe = AddProbe();
  probe.SetNumber(10);
  fs::create_directories(probe.TempFilePath() / "blocked");  // the scratch file cannot be made
  EXPECT_THROW(probe.SetNumber(11), Engine::StorageError);
  fs::remove_all(probe.TempFilePath());
  EXPECT_EQ(RelaunchProbe().number, 10);
}

TEST_F(StoredScriptableObjectTest, AnAssetNotEnabledYetChangesInMemoryAndWritesNothing) {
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
  EXPECT_EQ(logs().Count(LogLevel::Error, "No storage password"), 1);
}

TEST_F(StoredScriptableObjectTest, RemoveStoredFileDeletesTheFile) {
  Probe& probe = AddProbe();
  probe.SetNumber(1);
  probe.RemoveStoredFile();
  EXPECT_TRUE(FolderEntries().empty());
  probe.RemoveStoredFile();
}

TEST(StoredScriptableObjectDurableTest, EverySaveOfADurableGameSyncsItsScratchFileAndTheFolder) {
  Testing::TestGameOptions options;
  options.durableWrites = true;
  Testing::TestGame test(options);
  test.game().Assets().Add<StorageSettings>(StorageSettings::AssetName,
                                            {{"password", Testing::TestPassword}, {"fcTag", Testing::TestTag}});
  auto& probe = test.game().Assets().Add<Probe>("Probe", Authored);
  Testing::SyncRecorder syncs;
  for (int save = 1; save <= 2; ++save) {
    probe.SetNumber(save);
    EXPECT_EQ(syncs.Synced(), (std::vector<fs::path>{probe.TempFilePath(), probe.FilePath().parent_path()})) << save;
    syncs.Clear();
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
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeEnds[0]);
      auto game = start(true);
      auto& probe = game->Assets().Add<Probe>("Probe", Authored);
      probe.text = std::string(static_cast<std::size_t>(round) * 3000, 't');  // containers of many blocks
      for (int next = probe.number + 1;; ++next) {
        probe.SetNumber(next);
        if (::write(pipeEnds[1], &next, sizeof next) != sizeof next) ::_exit(1);
      }
    }
    ::close(pipeEnds[1]);
    int reports = std::uniform_int_distribution<int>(1, 30)(random);
    int lastReported = value;
    for (int i = 0; i < reports && ::read(pipeEnds[0], &lastReported, sizeof lastReported) == sizeof lastReported; ++i) {
    }
    ::kill(child, SIGKILL);
    for (int reported; ::read(pipeEnds[0], &reported, sizeof reported) == sizeof reported;) lastReported = reported;
    ::close(pipeEnds[0]);
    ::waitpid(child, nullptr, 0);
    // What the killed save left: at most a scratch file, never the plain text.
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (!entry.path().filename().string().starts_with("temp")) continue;
      std::string scratch(std::istreambuf_iterator<char>(std::ifstream(entry.path(), std::ios::binary).rdbuf()), {});
      EXPECT_EQ(scratch.find(std::string(16, 't')), std::string::npos) << "round " << round;
    }

    auto game = start(false);
    auto capture = std::make_shared<Engine::CaptureSink>();
    game->Logs().AddSink(capture);
    auto& probe = game->Assets().Add<Probe>("Probe", Authored);
    ASSERT_TRUE(probe.number == lastReported || probe.number == lastReported + 1)
        << "round " << round << ": read " << probe.number << " after " << lastReported;
    EXPECT_EQ(capture->Count(LogLevel::Warning), 0);
    EXPECT_FALSE(fs::exists(probe.TempFilePath()));
    value = probe.number;
  }
  EXPECT_GT(value, 25);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace Vessik::Core
