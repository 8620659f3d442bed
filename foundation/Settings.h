#pragma once
// The player's sound, music and vibration switches. Every set stores the
// value, raises its change event with it and then saves (also when the value
// does not change). Loading raises the three events in the order sound,
// music, vibration with the stored values. Players of sounds, music and
// vibrations read the switches at the moment they play.
// Payload: Boolean isSoundOn, Boolean isMusicOn, Boolean isVibrationOn.
#include "foundation/StoredScriptableObject.h"
#include "platform/engine/Event.h"

namespace Vessik::Core {

class Settings : public StoredScriptableObject {
 public:
  void ReadFields(Engine::AssetFields& fields) override;
  void OnEnabled() override;

  bool IsSoundOn() const { return isSoundOn; }
  bool IsMusicOn() const { return isMusicOn; }
  bool IsVibrationOn() const { return isVibrationOn; }
  void SetIsSoundOn(bool value);
  void SetIsMusicOn(bool value);
  void SetIsVibrationOn(bool value);

  // Each flips its switch through its setter and returns the new value.
  bool ToggleSound();
  bool ToggleMusic();
  bool ToggleVibration();
  // Flips the music switch and raises MusicSettingChange without saving.
  void ToggleMusicWithoutSaving();

  Engine::Event<bool> SoundSettingChange;
  Engine::Event<bool> MusicSettingChange;
  Engine::Event<bool> VibrationSettingChange;

 private:
  void Write(Engine::BinaryWriter& writer) const;

  bool isSoundOn = true;      // authored first value
  bool isVibrationOn = true;  // authored first value
  bool isMusicOn = true;      // authored first value
};

}  // namespace Vessik::Core
