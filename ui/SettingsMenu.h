#pragma once
// The settings popup of the main menu: the sound, music and vibration
// switches (see SettingsSwitches), the restore of purchases, the version
// text ("v" and the application's version) and the close button. A toggle
// sets the switch through its setter, which saves and raises its event, then
// shows the new value. The privacy-policy and terms-of-use buttons open
// nothing.
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Text.h"
#include "ui/PopupController.h"
#include "ui/SettingsSwitches.h"

namespace Vessik::UI {

class SettingsMenu : public SettingsSwitches {
 public:
  void OnStart() override;

  void ToggleSound();
  void ToggleMusic();
  void ToggleVibration();
  // The store's restore, through the run's store controller.
  void RestorePurchase();
  // Hides its own popup with sound.
  void Close();
  void ShowPrivacyPolicy() {}
  void ShowTermsOfUse() {}

  Engine::ObjectRef<Engine::Widgets::Text> versionText;
  Engine::ObjectRef<PopupController> popupController;  // its own popup
};

}  // namespace Vessik::UI
