#pragma once
// The three switch buttons that the settings popup and the pause popup
// share: each button's image shows its on picture while its switch is on and
// its off picture otherwise, and follows the switch's change event, so every
// open view shows what another view changed. The music button may be
// absent. Listening starts when the view starts and ends with it.
#include <memory>

#include "foundation/Settings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace Vessik::UI {

class SettingsSwitches : public Engine::Component {
 public:
  using Picture = std::shared_ptr<const Engine::Widgets::Sprite>;

  void RefreshSoundIcon(bool isOn);
  void RefreshMusicIcon(bool isOn);
  void RefreshVibrationIcon(bool isOn);
  void OnSoundSettingsChanged(bool isOn) { RefreshSoundIcon(isOn); }
  void OnMusicSettingsChanged(bool isOn) { RefreshMusicIcon(isOn); }
  void OnVibrationSettingsChanged(bool isOn) { RefreshVibrationIcon(isOn); }

  Engine::ObjectRef<Core::Settings> settings;
  Engine::ObjectRef<Engine::Widgets::Image> soundButton;
  Engine::ObjectRef<Engine::Widgets::Image> musicButton;  // optional
  Engine::ObjectRef<Engine::Widgets::Image> vibrationButton;
  Picture soundOn, soundOff, musicOn, musicOff, vibrationOn, vibrationOff;

 protected:
  // Shows the three icons from the switches and listens to their changes.
  void ShowAndListen();

 private:
  Engine::Connection soundHeard, musicHeard, vibrationHeard;
};

}  // namespace Vessik::UI
