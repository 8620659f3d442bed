/*
 * Keeps no switch state of its own: each toggle passes the settings' answer straight to its icon,
 * so the two agree.
 */
#include "ui/PausePopupSettings.h"

namespace Vessik::UI {

void PausePopupSettings::OnStart() {
  if (settings) ShowAndListen();
}

void PausePopupSettings::ToggleSound() {
  if (settings) RefreshSoundIcon(settings->ToggleSound());
}

void PausePopupSettings::ToggleMusic() {
  if (settings) RefreshMusicIcon(settings->ToggleMusic());
}

void PausePopupSettings::ToggleVibration() {
  if (settings) RefreshVibrationIcon(settings->ToggleVibration());
}

}  // namespace Vessik::UI
