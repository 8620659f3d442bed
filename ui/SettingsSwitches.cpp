/*
 * Turns three on/off settings into button pictures. The first showing and the later change events
 * end in the same refresh methods, so a picture is chosen in one place only.
 */
#include "ui/SettingsSwitches.h"

namespace Vessik::UI {

namespace {
void Show(const Engine::ObjectRef<Engine::Widgets::Image>& button, bool isOn, const SettingsSwitches::Picture& on,
          const SettingsSwitches::Picture& off) {
  // A view may leave a button out; its switch is then simply not drawn.
  if (button) button->sprite = isOn ? on : off;
}
}  // namespace

void SettingsSwitches::RefreshSoundIcon(bool isOn) { Show(soundButton, isOn, soundOn, soundOff); }
void SettingsSwitches::RefreshMusicIcon(bool isOn) { Show(musicButton, isOn, musicOn, musicOff); }
void SettingsSwitches::RefreshVibrationIcon(bool isOn) { Show(vibrationButton, isOn, vibrationOn, vibrationOff); }

// Precondition: settings is set. The current values are drawn here directly, and the subscriptions
// then cover the changes that follow.
void SettingsSwitches::ShowAndListen() {
  RefreshSoundIcon(settings->IsSoundOn());
  RefreshMusicIcon(settings->IsMusicOn());
  RefreshVibrationIcon(settings->IsVibrationOn());
  soundHeard = settings->SoundSettingChange.Subscribe(*this, [this](bool isOn) { OnSoundSettingsChanged(isOn); });
  musicHeard = settings->MusicSettingChange.Subscribe(*this, [this](bool isOn) { OnMusicSettingsChanged(isOn); });
  vibrationHeard =
      settings->VibrationSettingChange.Subscribe(*this, [this](bool isOn) { OnVibrationSettingsChanged(isOn); });
}

}  // namespace Vessik::UI
