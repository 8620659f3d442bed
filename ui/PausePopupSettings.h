#pragma once
// The sound, music and vibration switches of the pause popup (see
// SettingsSwitches): a toggle flips its switch through Settings and shows
// the value it returns. Without a settings asset it does nothing.
#include "ui/SettingsSwitches.h"

namespace Vessik::UI {

class PausePopupSettings : public SettingsSwitches {
 public:
  void OnStart() override;

  void ToggleSound();
  void ToggleMusic();
  void ToggleVibration();
};

}  // namespace Vessik::UI
