/*
 * Fills in the version text, starts the switches through the base class and serves the popup's
 * buttons. The toggles need the settings asset and do nothing without it, while restoring
 * purchases and closing depend on other objects and still work.
 */
#include "ui/SettingsMenu.h"

#include "economy/Purchaser.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/services/AppInfoService.h"

namespace Vessik::UI {

void SettingsMenu::OnStart() {
  if (versionText) versionText->text = Engine::Services::AppInfoService::Current().VersionText();
  if (!settings) {
    Engine::Log::Warning("SettingsMenu on {}: no settings asset; the switches show nothing and do nothing", Owner().Name());
    return;
  }
  // Must come after the check above, because ShowAndListen uses settings without testing it.
  ShowAndListen();
}

void SettingsMenu::ToggleSound() {
  if (!settings) return;
  settings->SetIsSoundOn(!settings->IsSoundOn());
  // Reads the value back instead of reusing the flipped one, so the icon shows what the settings
  // now hold.
  RefreshSoundIcon(settings->IsSoundOn());
}

void SettingsMenu::ToggleMusic() {
  if (!settings) return;
  settings->SetIsMusicOn(!settings->IsMusicOn());
  RefreshMusicIcon(settings->IsMusicOn());
}

void SettingsMenu::ToggleVibration() {
  if (!settings) return;
  settings->SetIsVibrationOn(!settings->IsVibrationOn());
  RefreshVibrationIcon(settings->IsVibrationOn());
}

void SettingsMenu::RestorePurchase() {
  auto* purchaser = IAP::Purchaser::Instance();
  if (!purchaser) {
    Engine::Log::Warning("SettingsMenu on {}: no store controller is running; nothing is restored", Owner().Name());
    return;
  }
  purchaser->RestorePurchases();
}

void SettingsMenu::Close() {
  if (popupController) popupController->Hide(true);
}

}  // namespace Vessik::UI
