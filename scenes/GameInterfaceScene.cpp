#include <functional>
#include <string>
#include <vector>

#include "board/TavolinTutorialImageController.h"
#include "foundation/Settings.h"
#include "level/GameplayManager.h"
#include "level/LevelProgress.h"
#include "level/MascotAnimationController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Game.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/SkeletonData.h"
#include "scenes/ChestPopups.h"
#include "scenes/HeadUpDisplay.h"
#include "scenes/Interface.h"
#include "scenes/MenuCounters.h"
#include "scenes/SceneAssets.h"
#include "scenes/SceneBuilders.h"
#include "scenes/ShopPage.h"
#include "ui/DisableTouchPanelController.h"
#include "ui/PopupController.h"
#include "ui/PopupManager.h"
#include "ui/StarAnimationController.h"
#include "ui/TutorialImageController.h"
#include "ui/WellDoneCanvasController.h"

namespace Vessik::Scenes {

using Engine::Widgets::RectTransform;

namespace {


// Star flights to the star counter, from merges and from the timer.
void StarFlights(Interface& ui) {
  RectTransform& canvas = ui.Canvas("StarFlightsCanvas", 20);
  canvas.Owner().Add<Engine::Audio::AudioSource>();
  auto& flights = canvas.Owner().Add<UI::Animations::StarAnimationController>();
  flights.settings = &Asset<Core::Settings>("Settings");
  flights.audioClip = &Asset<Engine::Audio::AudioClip>("StarFlightSound");
  flights.targetRect = &StarCounter(ui, canvas, {300, -100});
  flights.timeTextRect = &ui.Rect("TimerText", canvas, {200, 90});
  Interface::Pin(*flights.timeTextRect, {0.5f, 1}, {0, -100});
  flights.animationParent = &ui.Rect("StarFlights", canvas, {0, 0});
  auto& star = ui.Image("FlyingStar", canvas, {70, 70}, {}, Engine::Color::White());
  Interface::Draw(star, "icon_star");
  star.takesPointer = false;
  star.Owner().SetActive(false);  // a template
  flights.animationPrefab = &star.Owner();
}

// The "well done" banner with its hand, at rest at scale zero.
void WellDoneBanner(Interface& ui) {
  RectTransform& canvas = ui.Canvas("WellDoneCanvas", 30);
  canvas.Owner().Add<Engine::Widgets::CanvasGroup>().alpha = 0;
  auto& banner = canvas.Owner().Add<UI::WellDoneCanvasController>();
  auto& wellDone = ui.Image("WellDone", canvas, {800, 260}, {0, 200}, Engine::Color::White());
  Interface::Draw(wellDone, "ribbon");
  ui.Label("WellDoneLabel", *wellDone.Rectangle(), {560, 200}, {0, 20}, "Well done!", 96).color = Engine::Color::White();
  auto& hand = ui.Image("WellDoneHand", canvas, {220, 220}, {260, 0}, Engine::Color::White());
  Interface::Draw(hand, "hand_thumbs_up");
  banner.wellDone = wellDone.Rectangle();
  banner.hand = hand.Rectangle();
  banner.wellDone->SetLocalScale(glm::vec3(0));
  banner.hand->SetLocalScale(glm::vec3(0));
}

// A full-screen transparent popup that swallows touches, and its controller
// listening to the level controller of the game scene (woken before this one).
void TouchBlocker(Interface& ui, Engine::Scene& scene, UI::PopupManager* manager) {
  auto* key = Engine::Game::Current().Assets().Find<UI::Popup>("DisableTouchPanel");
  RectTransform& root = ui.Canvas("DisableTouchPanel");
  ui.Fill("DisableTouchPanelBlocker", root).Owner().Add<Engine::Widgets::Image>().color = Engine::Color::Clear();
  auto& popup = root.Owner().Add<UI::PopupController>();
  popup.popup = key;
  popup.panel = &ui.Fill("DisableTouchPanelPanel", root);
  if (manager) manager->popupControllers.emplace_back(popup);

  auto& controller = scene.CreateObject("DisableTouchPanelController").Add<UI::DisableTouchPanelController>();
  controller.disableTouchPanel = key;
  if (auto* gameplay = Levels::GameplayManager::Instance()) {
    controller.ListenTo(gameplay->LevelStart, gameplay->LevelRestart);
  } else {
    Engine::Log::Info("The game interface is built without a level controller: its touch blocker hears no level start");
  }
}

// What every edition's game interface holds.
// `manager`: the popups' own, when this scene holds them; else the running one.
void LevelWidgets(Interface& ui, Engine::Scene& scene, UI::PopupManager* manager = UI::PopupManager::Instance()) {
  BannerArea(ui, ui.Canvas("GameCanvas"));
  TouchBlocker(ui, scene, manager);
}

// The level-1 hand of the rack board with its ripples, off until it points.
void TutorialHand(Interface& ui) {
  constexpr Engine::Color Ripple{1, 1, 1, 0};
  RectTransform& canvas = ui.Canvas("TutorialHandCanvas", 10);
  canvas.Owner().Get<Engine::Widgets::Canvas>()->SetEnabled(false);
  std::vector<Engine::ObjectRef<RectTransform>> ripples;
  for (int i = 0; i < 3; ++i) {
    auto& ripple = ui.Image("TutorialRipple" + std::to_string(i), canvas, {400, 400}, {}, Ripple);
    Interface::Draw(ripple, "ring");
    ripple.takesPointer = false;
    ripples.emplace_back(ripple.Rectangle());
  }
  auto& hand = ui.Image("TutorialHand", canvas, {120, 160}, {}, Engine::Color::White());
  Interface::Draw(hand, "hand");
  hand.Rectangle()->SetPivot({0.5f, 1});  // its fingertip is where it points
  hand.takesPointer = false;
  auto& controller = hand.Owner().Add<Tavolin::TavolinTutorialImageController>();
  controller.rippleImageRects = std::move(ripples);
  controller.levelProgress = &Asset<Levels::LevelProgress>("LevelProgress");
}

void WinWidgets(Interface& ui, UI::PopupManager* manager = UI::PopupManager::Instance()) {
  BuildHeadUpDisplay(ui);
  StarFlights(ui);
  WellDoneBanner(ui);
  LevelInfoHeader(ui);
  AddChestPopups(ui, true, manager);
}

// Quorrel has no main menu to go home to: its popups offer no home button.
void HideHomeButtons(Engine::Scene& scene) {
  std::function<void(Engine::Transform&)> visit = [&](Engine::Transform& at) {
    const std::string& name = at.Owner().Name();
    if (name == "PausePopupHome" || name == "FailedPopupHome") at.Owner().SetActive(false);
    for (auto* child : at.Children()) visit(*child);
  };
  for (auto* root : scene.Roots()) visit(root->transform());
}

// The level-1 hand of the pair board, off until the toys are spawned.
void PairBoardTutorialHand(Interface& ui) {
  RectTransform& canvas = ui.Canvas("TutorialHandCanvas", 10);
  canvas.Owner().Get<Engine::Widgets::Canvas>()->SetEnabled(false);
  auto& hand = ui.Image("TutorialHand", canvas, {120, 160}, {}, Engine::Color::White());
  Interface::Draw(hand, "hand");
  hand.Rectangle()->SetPivot({0.5f, 1});  // its fingertip is where it points
  hand.takesPointer = false;
  hand.Owner().Add<UI::TutorialImageController>().levelProgress = &Asset<Levels::LevelProgress>("LevelProgress");
}
}  // namespace

void BuildTavolinGameUI(Engine::Scene& scene) {
  Interface ui(scene);
  LevelWidgets(ui, scene);
  WinWidgets(ui);
  TutorialHand(ui);
}

void BuildGameUI(Engine::Scene& scene) {
  // The popups first: the touch blocker registers with their manager.
  UI::PopupManager& manager = BuildPopupSet(scene, false);
  HideHomeButtons(scene);
  Interface ui(scene);
  LevelWidgets(ui, scene, &manager);
  WinWidgets(ui, &manager);
  PairBoardTutorialHand(ui);
}

void BuildPalomirGameUI(Engine::Scene& scene) {
  Interface ui(scene);
  LevelWidgets(ui, scene);
  WinWidgets(ui);
  TutorialHand(ui);
  RectTransform& canvas = ui.Canvas("MascotCanvas", 5);
  RectTransform& mascotRect = ui.Rect("Mascot", canvas, {360, 360}, {-300, -600});
  auto& skeleton = mascotRect.Owner().Add<Engine::Widgets::SkeletonAnimation>();
  // Copies the asset's list into the component. It is filled before the mascot's controller is
  // added, because an animation asked for while the list is empty would log a warning and complete
  // at once.
  skeleton.animations = Asset<Engine::Widgets::SkeletonData>("MascotSkeleton").animations;
  auto& mascot = mascotRect.Owner().Add<Levels::MascotAnimationController>();
  mascot.skeletonAnimation = &skeleton;
}

}  // namespace Vessik::Scenes
