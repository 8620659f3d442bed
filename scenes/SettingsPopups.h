#pragma once
// The player's own screens: the settings popup with its switches, restore
// and version; the avatar and name popup; the consent popup; the pause
// popup's switches; the main menu's profile widget; and the run-long music
// playlist and consent manager of the master scene.
#include "platform/engine/Scene.h"
#include "scenes/Interface.h"
#include "ui/MainMenuManager.h"
#include "ui/PopupManager.h"

namespace Vessik::Scenes {

// In the popups scene.
void BuildSettingsPopups(Interface& ui, UI::PopupManager& manager);
// The sound, music and vibration switches on the pause popup's panel.
void AddPausePopupSettings(Interface& ui, UI::PopupController& pausePopup);
// The chosen avatar and the player's name, at the menu's top left; made
// after the leaderboard page, whose player cards follow the avatar popup too.
void AddProfileWidget(Interface& ui, Engine::Scene& scene, Interface::RectTransform& canvas, UI::MainMenuManager& menu);
// In the master scene.
void AddMusicAndConsent(Engine::Scene& scene);

}  // namespace Vessik::Scenes
