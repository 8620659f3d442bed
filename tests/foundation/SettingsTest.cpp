/*
 * Covers the sound, music and vibration switches: their authored values, the events they raise,
 * the bytes they store and what is read back after a relaunch. Most tests add a HeardSettings,
 * which records its own events in order, and load it again with Relaunch followed by AddSettings.
 * The two GameStorageTest cases start the whole game instead and look at its own assets.
 */
#include "foundation/Settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StorageFixture.h"

namespace Vessik::Core {
namespace {

// Hears its own events from construction on, so the ones raised by loading too.
class HeardSettings : public Settings {
 public:
  HeardSettings()
      : sound(SoundSettingChange.Subscribe(*this, [this](bool on) { heard.push_back(std::string("sound ") + (on ? "on" : "off")); })),
        music(MusicSettingChange.Subscribe(*this, [this](bool on) { heard.push_back(std::string("music ") + (on ? "on" : "off")); })),
        vibration(VibrationSettingChange.Subscribe(*this,
            [this](bool on) { heard.push_back(std::string("vibration ") + (on ? "on" : "off")); })) {}

  // Declared ahead of the connections, so it is built before the first subscription is made and
  // destroyed after the last one has gone.
  std::vector<std::string> heard;

 private:
  Engine::Connection sound, music, vibration;
};

// With all switches authored as on, one that reads off after a relaunch can only have got that
// from the file.
const nlohmann::json AllOn = {{"isSoundOn", true}, {"isVibrationOn", true}, {"isMusicOn", true}};

class SettingsTest : public Testing::StorageFixture {
 protected:
  HeardSettings& AddSettings() { return game().Assets().Add<HeardSettings>("Settings", AllOn); }
};

TEST_F(SettingsTest, WithoutAFileTheAuthoredSwitchesStandAndNothingIsRaised) {
  auto& settings = AddSettings();
  EXPECT_TRUE(settings.IsSoundOn());
  EXPECT_TRUE(settings.IsMusicOn());
  EXPECT_TRUE(settings.IsVibrationOn());
  EXPECT_TRUE(settings.heard.empty());
}

TEST_F(SettingsTest, SwitchesPersistAndLoadingRaisesSoundMusicVibrationInOrder) {
  auto& settings = AddSettings();
  settings.SetIsMusicOn(false);
  settings.SetIsVibrationOn(false);
  EXPECT_EQ(StoredSize(settings), 96u);

  Relaunch();
  auto& loaded = AddSettings();
  // Loading raises all three events, also for sound, which was never changed, and in a fixed
  // order.
  EXPECT_EQ(loaded.heard, (std::vector<std::string>{"sound on", "music off", "vibration off"}));
  EXPECT_TRUE(loaded.IsSoundOn());
  EXPECT_FALSE(loaded.IsMusicOn());
  EXPECT_FALSE(loaded.IsVibrationOn());
}

TEST_F(SettingsTest, PayloadIsSoundMusicVibration) {
  struct Case {
    bool sound, music, vibration;
    Engine::Bytes payload;
  };
  // Just one switch is on in each case, so two bytes in the wrong order would show. The last case
  // leaves vibration on alone, which is what the checks after the relaunch expect.
  const Case cases[] = {{true, false, false, {1, 0, 0}}, {false, true, false, {0, 1, 0}}, {false, false, true, {0, 0, 1}}};
  auto& settings = AddSettings();
  for (const auto& c : cases) {
    settings.SetIsSoundOn(c.sound);
    settings.SetIsMusicOn(c.music);
    settings.SetIsVibrationOn(c.vibration);
    EXPECT_EQ(StoredPayload(settings), c.payload);
  }
  Relaunch();
  // Added as plain Settings under the same name, it still reads what HeardSettings stored.
  auto& reread = game().Assets().Add<Settings>("Settings", AllOn);
  EXPECT_FALSE(reread.IsSoundOn());
  EXPECT_FALSE(reread.IsMusicOn());
  EXPECT_TRUE(reread.IsVibrationOn());
}

TEST_F(SettingsTest, EveryToggleRaisesItsEventAndSavesEvenWithoutAChange) {
  auto& settings = AddSettings();
  EXPECT_FALSE(settings.ToggleSound());
  EXPECT_TRUE(settings.ToggleSound());
  // Vibration is on already, yet the event is expected below.
  settings.SetIsVibrationOn(true);
  EXPECT_FALSE(settings.ToggleMusic());
  EXPECT_EQ(settings.heard, (std::vector<std::string>{"sound off", "sound on", "vibration on", "music off"}));

  auto before = StoredBytes(settings);
  settings.SetIsVibrationOn(true);
  EXPECT_NE(StoredBytes(settings), before);  // rewritten with a new IV
  EXPECT_FALSE(settings.ToggleVibration());
}

TEST_F(SettingsTest, ToggleMusicWithoutSavingRaisesButWritesNothing) {
  auto& settings = AddSettings();
  settings.ToggleMusicWithoutSaving();
  EXPECT_FALSE(settings.IsMusicOn());
  EXPECT_EQ(settings.heard, std::vector<std::string>{"music off"});
  // FolderEntries waits for the save writer first, so a save still on its way would be seen here.
  EXPECT_TRUE(FolderEntries().empty());
}

TEST_F(SettingsTest, ADamagedFileFallsBackToTheAuthoredSwitches) {
  auto& settings = AddSettings();
  settings.SetIsSoundOn(false);
  // The file has to be fully written before it is cut short, or a late save could replace the
  // damaged one.
  test.WaitForSaves();
  auto path = settings.FilePath();
  std::filesystem::resize_file(path, 40);
  Relaunch();
  auto& loaded = AddSettings();
  // Sound was saved as off, so reading on shows that the authored value took over. The failed load
  // raises no events and removes the file.
  EXPECT_TRUE(loaded.IsSoundOn());
  EXPECT_TRUE(loaded.heard.empty());
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(logs().Count(Engine::LogLevel::Warning, "saved file for: Settings. File is deleted."), 1);
}

// The game's own assets: the authored keys, settings and user data together.
TEST(GameStorageTest, SettingsAndUserDataPersistAcrossARestartOfTheGame) {
  Testing::TestGameOptions options;
  options.startGame = true;
  Testing::TestGame test(options);
  auto& assets = test.game().Assets();
  assets.Get<Settings>("Settings").SetIsSoundOn(false);
  test.Restart();
  EXPECT_FALSE(test.game().Assets().Get<Settings>("Settings").IsSoundOn());
  EXPECT_EQ(test.logs().Count(Engine::LogLevel::Error), 0);
  // A damaged settings file is reported as a warning, so the count of zero also tells that the
  // load did not fall back.
  EXPECT_EQ(test.logs().Count(Engine::LogLevel::Warning), 0);
}

TEST(GameStorageTest, TheAuthoredPasswordIsFiftyPrintableCharacters) {
  Testing::TestGameOptions options;
  options.startGame = true;
  Testing::TestGame test(options);
  const auto& storage = test.game().Assets().Get<StorageSettings>(StorageSettings::AssetName);
  EXPECT_EQ(storage.password.size(), 50u);
  // 0x20 to 0x7E is printable ASCII with the space included. A byte above 0x7F fails whether char
  // is signed or not: as a negative value or as one beyond the upper bound.
  for (char c : storage.password) EXPECT_TRUE(c >= 0x20 && c <= 0x7E) << static_cast<int>(c);
  EXPECT_NE(storage.fcTag, 0u);
}

}  // namespace
}  // namespace Vessik::Core
