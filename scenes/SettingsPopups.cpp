/*
 * Builds the settings, avatar and consent popups, and adds related parts to objects and scenes
 * made elsewhere: switches for the pause popup, a profile widget for the menu, and the consent
 * manager with the music playlist. One template makes the sound, music and vibration switches for
 * both the settings menu and the pause popup, and both work on the same Settings asset. The avatar
 * popup and the profile widget likewise share the PlayerProfile asset. The consent manager knows
 * its popup by key alone, so the two can be built in different scenes.
 */
#include "scenes/SettingsPopups.h"

#include <string>

#include "foundation/Settings.h"
#include "foundation/UserData.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "scenes/SceneAssets.h"
#include "social/PlayerProfile.h"
#include "social/UserLeaderboardManager.h"
#include "ui/AudioListController.h"
#include "ui/AvatarSelectionPopup.h"
#include "ui/AvatarSelector.h"
#include "ui/ConsentManager.h"
#include "ui/PausePopupSettings.h"
#include "ui/PlayerAvatarAmountTextController.h"
#include "ui/SettingsMenu.h"

namespace Vessik::Scenes {

using Engine::Widgets::RectTransform;

namespace {
constexpr glm::vec2 SwitchSize{220, 220};
// Leaves a gap of 40 between switches 220 wide; the three stand at -260, 0 and 260.
constexpr float SwitchSpacing = 260;
constexpr glm::vec2 WideButton{460, 130};
constexpr glm::vec2 CellSize{170, 170};
constexpr float CellSpacing = 20;
constexpr glm::vec2 ListSize{760, 520};
constexpr Engine::Color FieldColor{1, 1, 1, 1};
constexpr Engine::Color ListColor{0.9f, 0.86f, 0.78f, 1};
// The playlist of Palomir, clip by clip.
constexpr const char* MusicClips[] = {"PalomirMusicMorning", "PalomirMusicMarket", "PalomirMusicEvening"};

// One switch button: its image shows the switch's on or off picture.
Engine::Widgets::Image& Switch(Interface& ui, RectTransform& panel, const std::string& name, float x, float y,
                               const std::string& text) {
  auto& button = ui.Button(name, panel, SwitchSize, {x, y}, text);
  // The image is on the button's own object. The view keeps the image so that it can change the
  // picture, and Switches gets from the image back to the button through their shared owner.
  return *button.Owner().Get<Engine::Widgets::Image>();
}

// The three switches of either view, their pictures and the settings asset.
template <typename View>
void Switches(Interface& ui, RectTransform& panel, const std::string& name, float y, View& view) {
  // Works for any View with these field names and the three Toggle methods; here those are
  // SettingsMenu and PausePopupSettings. Renaming a field or method in one of them means renaming
  // it in the other too.
  view.settings = &Asset<Core::Settings>("Settings");
  view.soundButton = &Switch(ui, panel, name + "Sound", -SwitchSpacing, y, "Sound");
  view.musicButton = &Switch(ui, panel, name + "Music", 0, y, "Music");
  view.vibrationButton = &Switch(ui, panel, name + "Vibration", SwitchSpacing, y, "Vibration");
  auto on = Interface::MakeSprite("booster_toggle_on", SwitchSize);
  auto off = Interface::MakeSprite("booster_toggle_off", SwitchSize);
  view.soundOn = view.musicOn = view.vibrationOn = on;
  view.soundOff = view.musicOff = view.vibrationOff = off;
  // Returns a reference, so the listener is added to the button's own click event and not to a
  // copy. It goes through the view's image fields, which must be set by then.
  auto clickOf = [](const Engine::ObjectRef<Engine::Widgets::Image>& image) -> auto& {
    return image->Owner().template Get<UI::ButtonWithJumpAnimation>()->OnClick();
  };
  clickOf(view.soundButton).AddSceneListener(view, [](auto& on) { on.ToggleSound(); });
  clickOf(view.musicButton).AddSceneListener(view, [](auto& on) { on.ToggleMusic(); });
  clickOf(view.vibrationButton).AddSceneListener(view, [](auto& on) { on.ToggleVibration(); });
}

// Closing goes through SettingsMenu, which holds the popup's controller, and not straight to the
// popup as in the avatar popup. The version label is made empty and handed to the menu.
void SettingsPopup(Interface& ui, UI::PopupManager& manager) {
  const std::string name = "SettingsPopup";
  auto& popup = ui.Popup(name, Asset<UI::Popup>(name), "Settings", manager);
  RectTransform& panel = *popup.panel;
  auto& menu = popup.Owner().Add<UI::SettingsMenu>();
  menu.popupController = &popup;
  Switches(ui, panel, name, 250, menu);
  popup.negativeButton->OnClick().AddSceneListener(menu, [](auto& on) { on.Close(); });
  auto& restore = ui.Button(name + "Restore", panel, WideButton, {0, -20}, "Restore purchases");
  restore.OnClick().AddSceneListener(menu, [](auto& on) { on.RestorePurchase(); });
  auto& privacy = ui.Button(name + "Privacy", panel, {340, 110}, {-190, -200}, "Privacy");
  privacy.OnClick().AddSceneListener(menu, [](auto& on) { on.ShowPrivacyPolicy(); });
  auto& terms = ui.Button(name + "Terms", panel, {340, 110}, {190, -200}, "Terms");
  terms.OnClick().AddSceneListener(menu, [](auto& on) { on.ShowTermsOfUse(); });
  menu.versionText = &ui.Label(name + "Version", panel, {400, 60}, {0, -470}, "", 36);
}

// One cell of the avatar list, kept inactive as the template of the cells:
// the avatar's picture, and a marker over its corner as its first child.
Engine::SceneObject& AvatarCell(Interface& ui, RectTransform& parent, const std::string& name) {
  auto& cell = ui.Image(name + "Cell", parent, CellSize, {}, Engine::Color::White());
  Interface::Draw(cell, "icon_avatar");
  auto& marker = ui.Image(name + "CellMarker", *cell.Rectangle(), {70, 70}, {60, -60}, Engine::Color::White());
  Interface::Draw(marker, "icon_check");
  marker.takesPointer = false;
  // The marker is switched off separately from the cell, so a copy of the cell that is activated
  // still starts without its mark.
  marker.Owner().SetActive(false);
  cell.Owner().Add<UI::AvatarSelector>();
  cell.Owner().SetActive(false);
  return cell.Owner();
}

// The name field and the avatar list both report to one choice component, which gets the profile
// asset, the preview picture, the scroll parts and a template cell. The list is left empty here;
// only its size is worked out from the profile.
void AvatarSelectionPopup(Interface& ui, UI::PopupManager& manager) {
  const std::string name = "AvatarSelectionPopup";
  auto& popup = ui.Popup(name, Asset<UI::Popup>(name), "Choose your avatar", manager);
  RectTransform& panel = *popup.panel;
  auto& profile = Asset<PlayerData::PlayerProfile>("PlayerProfile");
  auto& choice = popup.Owner().Add<UI::AvatarSelectionPopup>();
  choice.playerProfile = &profile;
  choice.playerAvatarImage = &ui.Image(name + "Avatar", panel, {240, 240}, {0, 300}, Engine::Color::White());
  Interface::Draw(*choice.playerAvatarImage, "icon_avatar");

  auto& field = ui.Image(name + "Name", panel, {600, 100}, {0, 120}, FieldColor);
  Interface::Draw(field, "panel_framed");
  auto& input = field.Owner().Add<Engine::Widgets::InputField>();
  input.maxCharacters = 20;
  input.label = &ui.Label(name + "NameText", *field.Rectangle(), {560, 90}, {0, 0}, "");
  input.editEnded.AddSceneListener(choice, [](auto& on, std::string typed) { on.ReadStringInput(typed); });
  choice.usernameField = &input;
  popup.input = &input;  // a popup with an emptied name does not close

  auto& view = ui.Image(name + "List", panel, ListSize, {0, -230}, ListColor);
  Interface::Draw(view, "panel");
  // The content can be far taller than the 520 of the view, and the mask cuts off what sticks out.
  view.Owner().Add<Engine::Widgets::RectMask>();
  auto& scroll = view.Owner().Add<Engine::Widgets::ScrollRect>();
  scroll.horizontal = false;
  scroll.vertical = false;  // until the popup has opened
  const float count = static_cast<float>(profile.PlayerAvatars().size());
  // Each avatar takes a cell and a gap, with one more gap for the top padding. Ten avatars give 10
  // * (170 + 20) + 20 = 1920: 20 above, 1700 of cells, 180 between them and 20 below. With no
  // avatars, 20 is left. The height is fixed here, so avatars added to the profile later do not
  // lengthen it.
  RectTransform& content = ui.Rect(name + "Content", *view.Rectangle(), {0, count * (CellSize.y + CellSpacing) + CellSpacing});
  // Anchored to both top corners, the content takes its width from the view, which is why its own
  // width is given as 0. The pivot at the top makes it hang down from the upper edge, so the list
  // starts at its first cell.
  content.SetAnchors({0, 1}, {1, 1});
  content.SetPivot({0.5f, 1});
  auto& column = content.Owner().Add<Engine::Widgets::VerticalLayoutGroup>();
  column.spacing = CellSpacing;
  column.padding.top = CellSpacing;
  column.alignment = Engine::Widgets::Alignment::Top;
  scroll.content = &content;
  choice.content = &content;
  choice.avatarSelectionScrollRect = &scroll;
  // The template is a child of the panel and not of the content, so the layout group does not
  // count it among the cells.
  choice.selectionPlayerAvatar = &AvatarCell(ui, panel, name);
  popup.negativeButton->OnClick().AddSceneListener(popup, [](auto& on) { on.Close(); });
}

// Asked only by a start-up step that calls the consent manager's Init.
void ConsentPopup(Interface& ui, UI::PopupManager& manager) {
  const std::string name = "ConsentPopup";
  auto& popup = ui.Popup(name, Asset<UI::Popup>(name), "Your privacy", manager);
  ui.Label(name + "Text", *popup.panel, {760, 300}, {0, 120}, "We use your data to show ads and improve the game.", 40);
  popup.positiveButton = &ui.Button(name + "Agree", *popup.panel, WideButton, {0, -300}, "Agree");
}
}  // namespace

void BuildSettingsPopups(Interface& ui, UI::PopupManager& manager) {
  SettingsPopup(ui, manager);
  AvatarSelectionPopup(ui, manager);
  ConsentPopup(ui, manager);
}

// The popup has to have its panel already. The "PausePopup" prefix gives names such as
// "PausePopupSound", distinct from the settings popup's "SettingsPopupSound".
void AddPausePopupSettings(Interface& ui, UI::PopupController& pausePopup) {
  auto& switches = pausePopup.Owner().Add<UI::PausePopupSettings>();
  Switches(ui, *pausePopup.panel, "PausePopup", 260, switches);
}

void AddProfileWidget(Interface& ui, Engine::Scene& scene, RectTransform& canvas, UI::MainMenuManager& menu) {
  RectTransform& widget = ui.Rect("ProfileWidget", canvas, {420, 130});
  Interface::Pin(widget, {0, 1}, {240, -490});
  auto& profile = widget.Owner().Add<UI::PlayerAvatarAmountTextController>();
  profile.playerProfile = &Asset<PlayerData::PlayerProfile>("PlayerProfile");
  profile.avatar = &ui.Image("ProfileAvatar", widget, {120, 120}, {-140, 0}, Engine::Color::White());
  Interface::Draw(*profile.avatar, "icon_avatar");
  profile.avatar->takesPointer = false;
  profile.avatarName = &ui.Label("ProfileName", widget, {280, 80}, {70, 0}, "", 40);
  menu.playerAvatarAmountTextController = &profile;
  // The leaderboard page's player cards follow the choice too.
  for (const auto& object : scene.Objects()) {
    auto* board = object->Get<LeaderBoard::UserLeaderboardManager>();
    if (board && board->leaderBoardType == Enums::LeaderBoardType::World) menu.worldUserLeaderboardManager = board;
    if (board && board->leaderBoardType == Enums::LeaderBoardType::Country) menu.countryUserLeaderboardManager = board;
  }
}

void AddMusicAndConsent(Engine::Scene& scene) {
  auto& consent = scene.CreateObject("ConsentManager").Add<UI::ConsentManager>();
  consent.userData = &Asset<Core::UserData>("UserData");
  consent.consentPopup = &Asset<UI::Popup>("ConsentPopup");

  auto& music = scene.CreateObject("AudioListController");
  auto& source = music.Add<Engine::Audio::AudioSource>();
  // The source does not start by itself and gets no clip here; the clips go to the playlist
  // component on the same object.
  source.playWhenEnabled = false;
  source.volume = 0.4f;
  auto& playlist = music.Add<UI::AudioListController>();
  playlist.settings = &Asset<Core::Settings>("Settings");
  playlist.userData = &Asset<Core::UserData>("UserData");
  // The playlist keeps the order of MusicClips, and each name there has to be an AudioClip asset.
  for (const char* clip : MusicClips) playlist._audioClips.emplace_back(&Asset<Engine::Audio::AudioClip>(clip));
}

}  // namespace Vessik::Scenes
