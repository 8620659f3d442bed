/*
 * Keeps three switches in one stored payload and announces their values through events. The
 * setters and OnEnabled go through the base class's Save and Load, and the toggles build on the
 * setters.
 */
#include "foundation/Settings.h"

namespace Vessik::Core {

void Settings::ReadFields(Engine::AssetFields& fields) {
  fields("isSoundOn", isSoundOn)("isVibrationOn", isVibrationOn)("isMusicOn", isMusicOn);
}

void Settings::OnEnabled() {
  SetFilePaths();
  Load([this](Engine::BinaryReader& reader) {
    isSoundOn = reader.ReadBoolean();
    // Announced before the next read, so a payload that ends early leaves this switch loaded and
    // announced.
    SoundSettingChange.Invoke(isSoundOn);
    isMusicOn = reader.ReadBoolean();
    MusicSettingChange.Invoke(isMusicOn);
    isVibrationOn = reader.ReadBoolean();
    VibrationSettingChange.Invoke(isVibrationOn);
  });
}

void Settings::SetIsSoundOn(bool value) {
  isSoundOn = value;
  SoundSettingChange.Invoke(value);
  Save([this](Engine::BinaryWriter& writer) { Write(writer); });
}

void Settings::SetIsMusicOn(bool value) {
  isMusicOn = value;
  MusicSettingChange.Invoke(value);
  Save([this](Engine::BinaryWriter& writer) { Write(writer); });
}

void Settings::SetIsVibrationOn(bool value) {
  isVibrationOn = value;
  VibrationSettingChange.Invoke(value);
  Save([this](Engine::BinaryWriter& writer) { Write(writer); });
}

bool Settings::ToggleSound() {
  SetIsSoundOn(!isSoundOn);
  // Reads the field again because a save that first retries an unread file can put the stored
  // value back.
  return isSoundOn;
}

bool Settings::ToggleMusic() {
  SetIsMusicOn(!isMusicOn);
  return isMusicOn;
}

bool Settings::ToggleVibration() {
  SetIsVibrationOn(!isVibrationOn);
  return isVibrationOn;
}

void Settings::ToggleMusicWithoutSaving() {
  // The flip still reaches the file with the next saving setter, since Write stores all three
  // switches.
  isMusicOn = !isMusicOn;
  MusicSettingChange.Invoke(isMusicOn);
}

void Settings::Write(Engine::BinaryWriter& writer) const {
  writer.WriteBoolean(isSoundOn);
  writer.WriteBoolean(isMusicOn);
  writer.WriteBoolean(isVibrationOn);
}

}  // namespace Vessik::Core
