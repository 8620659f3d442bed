/*
 * Builds the whole main menu in one pass: it creates the menu manager, hands it its assets, lays
 * the pages on a canvas and hangs the counters, buttons, shop, chests and wheel on the places that
 * come back. Taps on play, settings and avatar all go to methods of that one manager. The order of
 * calls matters, because later helpers take rectangles and buttons that earlier ones returned. A
 * second canvas carries the gold flights, which end at the gold counter on the first.
 */
#include "economy/PowerUp.h"
#include "foundation/SaveDataLogger.h"
#include "foundation/Settings.h"
#include "foundation/UserData.h"
#include "level/LevelProgress.h"
#include "platform/engine/Game.h"
#include "scenes/ChestPopups.h"
#include "scenes/Interface.h"
#include "scenes/LivesPopups.h"
#include "scenes/MainMenuPages.h"
#include "scenes/MenuCounters.h"
#include "scenes/SceneAssets.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SettingsPopups.h"
#include "scenes/ShopPage.h"
#include "scenes/ShopSideMenu.h"
#include "scenes/WheelPopup.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "ui/GoldAnimationController.h"
#include "ui/MainMenuManager.h"

namespace Vessik::Scenes {

using Engine::Widgets::RectTransform;

namespace {
constexpr Engine::Color Background{0.55f, 0.82f, 0.45f, 1};
}  // namespace

void BuildMainMenu(Engine::Scene& scene) {
  Interface ui(scene);
  auto& menu = scene.CreateObject("MainMenuManager").Add<UI::MainMenuManager>();
  menu.saveDataLogger = &Asset<Core::SaveDataLogger>("SaveDataLogger");
  menu.powerUpChoicePopup = &Asset<UI::Popup>("PowerUpChoicePopupPreGame");
  menu.settingsPopup = &Asset<UI::Popup>("SettingsPopup");
  menu.avatarSelectionPopup = &Asset<UI::Popup>("AvatarSelectionPopup");
  menu.shopPopup = &Asset<UI::Popup>("ShopPopup");
  menu.ExtraTime = &Asset<Economy::PowerUp>("ExtraTimePowerUp");
  // AutoMatcher takes the magnet asset, the same name the reward controller in
  // scenes/MasterScene.cpp asks for as its magnet.
  menu.AutoMatcher = &Asset<Economy::PowerUp>("MagnetPowerUp");
  menu.settings = &Asset<Core::Settings>("Settings");
  menu.levelProgress = &Asset<Levels::LevelProgress>("LevelProgress");
  menu.userData = &Asset<Core::UserData>("UserData");

  RectTransform& canvas = ui.Canvas("MainMenuCanvas");
  ui.Fill("MainMenuBackground", canvas).Owner().Add<Engine::Widgets::Image>().color = Background;
  // The result holds references into the scene and owns nothing. The counters below go into a row
  // of their own, not into pages.topRow.
  MainMenuPages pages = AddMainMenuPages(ui, scene, canvas, menu);
  auto& play = ui.Button("PlayButton", pages.home, {520, 180}, {0, -450}, "Play");
  play.OnClick().AddSceneListener(menu, [](auto& on) { on.PlayTavolinProgressive(); });
  BeatingPlay(ui, play);
  HomeTexts(ui, pages.home);
  RectTransform& topRow = SafeTopRow(ui, canvas);
  // The plates are 200 wide and their offsets 250 apart, so 50 units stay free between neighbours.
  // The gold and life plates are kept for the flights and the lives area further down.
  RectTransform& goldCounter = GoldCounter(ui, topRow, {-250, -150});
  RectTransform& lifeCounter = LifeCounter(ui, topRow, {0, -150});
  StarCounter(ui, topRow, {250, -150});
  auto& settings = ui.IconButton("SettingsButton", canvas, {140, 140}, {}, "icon_settings");
  // Pinned to the top right corner, so a negative x moves it inward; the avatar button mirrors it
  // from the top left with +100.
  Interface::Pin(*RectTransform::Of(settings), {1, 1}, {-100, -150});
  settings.OnClick().AddSceneListener(menu, [](auto& on) { on.ShowSettings(); });
  menu.settingsPopupButtonWithJumpAnimation = &settings;
  auto& avatar = ui.IconButton("AvatarButton", canvas, {140, 140}, {}, "icon_avatar");
  Interface::Pin(*RectTransform::Of(avatar), {0, 1}, {100, -150});
  avatar.OnClick().AddSceneListener(menu, [](auto& on) { on.ChangeAvatar(); });
  Badge(ui, avatar);
  // The side menu is an argument here, so it is built first and its result goes straight into the
  // home badge.
  AddHomeBadge(ui, pages.homeButton, AddShopSideMenu(ui, scene, pages.home));
  // The lookup may find no such root object; the shop page is then built with a null controller
  // instead of the build stopping.
  auto* offerButtons = scene.FindRoot("OfferButtonController");
  AddShopPage(ui, pages.shop, pages.strip, offerButtons ? offerButtons->Get<UI::OfferButtonController>() : nullptr);
  AddLivesArea(ui, lifeCounter);
  AddChestBars(ui, pages.home);
  AddChestPopups(ui, false);
  AddWheelButton(ui, pages.home);
  AddProfileWidget(ui, scene, canvas, menu);  // after the leaderboard page: it refreshes the page's boards

  // Gold flights to the gold counter; the coin is a template, never shown itself.
  RectTransform& flightsCanvas = ui.Canvas("GoldFlightsCanvas", 10);
  // The flights' controller sits on this canvas, while its target, the gold plate, belongs to the
  // menu canvas.
  auto& flights = flightsCanvas.Owner().Add<UI::Animations::GoldAnimationController>();
  flightsCanvas.Owner().Add<Engine::Audio::AudioSource>();
  flights.settings = &Asset<Core::Settings>("Settings");
  flights.audioClip = &Asset<Engine::Audio::AudioClip>("CoinSound");
  flights.targetRect = &goldCounter;
  flights.animationParent = &ui.Rect("GoldFlights", flightsCanvas, {0, 0});
  auto& coin = ui.Image("GoldCoin", flightsCanvas, {60, 60}, {}, Engine::Color::White());
  Interface::Draw(coin, "icon_gold");
  // A coin crossing the menu must not catch taps meant for the buttons under it.
  coin.takesPointer = false;
  coin.Owner().SetActive(false);
  flights.animationPrefab = &coin.Owner();
}

}  // namespace Vessik::Scenes
