/*
 * Builds the loading scenes of two editions on a common canvas with a background, a title and
 * three dots. The shared helper creates the scene controller and hands it back, so that one
 * edition can attach a progress bar to it while the other leaves it without one.
 */
#include "foundation/UserData.h"
#include "level/LoadingBarController.h"
#include "level/LoadingSceneController.h"
#include "level/LoadingTextDotController.h"
#include "platform/engine/Game.h"
#include "scenes/Interface.h"
#include "scenes/SceneBuilders.h"

namespace Vessik::Scenes {

using Engine::Widgets::RectTransform;

namespace {
constexpr glm::vec2 BarSize{800, 70};
constexpr float DotSeconds = 0.3f;  // game time per dot
constexpr int DotCount = 3;
constexpr Engine::Color Background{0.36f, 0.72f, 0.93f, 1};
constexpr Engine::Color BarTrack{1, 1, 1, 0.35f};
constexpr Engine::Color BarFill{1, 0.78f, 0.2f, 1};

// The loading controller with its dots; returns the canvas for the rest.
RectTransform& LoadingCanvas(Engine::Scene& scene, Interface& ui, LoadingScene::LoadingSceneController*& controller) {
  RectTransform& canvas = ui.Canvas("LoadingCanvas");
  ui.Fill("LoadingBackground", canvas).Owner().Add<Engine::Widgets::Image>().color = Background;
  controller = &scene.CreateObject("LoadingSceneController").Add<LoadingScene::LoadingSceneController>();
  controller->userData = &Engine::Game::Current().Assets().Get<Core::UserData>("UserData");

  ui.Label("LoadingTitle", canvas, {600, 90}, {-30, -500}, "Loading", 64).color = Engine::Color::White();
  auto& dots = scene.CreateObject("LoadingDots").Add<LoadingScene::LoadingTextDotController>();
  dots.duration = DotSeconds;
  for (int i = 0; i < DotCount; ++i) {
    // The dots stand at x 150, 180 and 210, to the right of the title, and are named from 1 up.
    // They start hidden and are listed from left to right.
    auto& dot = ui.Label("LoadingDot" + std::to_string(i + 1), canvas, {30, 90}, {150 + 30.0f * i, -500}, ".", 64);
    dot.color = Engine::Color::White();
    dot.Owner().SetActive(false);
    dots._objes.emplace_back(dot.Owner());
  }
  return canvas;
}
}  // namespace

void BuildLoadingSceneTavolin(Engine::Scene& scene) {
  Interface ui(scene);
  LoadingScene::LoadingSceneController* controller = nullptr;
  RectTransform& canvas = LoadingCanvas(scene, ui, controller);
  auto& trackImage = ui.Image("LoadingBarTrack", canvas, BarSize, {0, -400}, BarTrack);
  Interface::Draw(trackImage, "loading_bar_fill");
  RectTransform& track = *trackImage.Rectangle();
  auto& fill = ui.Fill("LoadingBarFill", track).Owner().Add<Engine::Widgets::Image>();
  fill.color = BarFill;
  // Borders of 24 on a 64-unit sprite leave a middle of 16 to stretch, so the rounded ends keep
  // their shape across the wide bar.
  fill.sprite = Interface::MakeSprite("loading_bar_fill", {64, 64}, {24, 24, 24, 24});
  fill.nineSlice = true;
  fill.fillStyle = Engine::Widgets::Image::Fill::Horizontal;
  // The bar starts empty, in step with the "0%" its label starts with.
  fill.SetFillAmount(0);
  auto& bar = track.Owner().Add<LoadingScene::LoadingBarController>();
  bar.loadingBar = &fill;
  // Made after the fill, so the text stays readable on top of it.
  bar.loadingText = &ui.Label("LoadingBarText", track, BarSize, {0, 0}, "Loading...0%", 40);
  controller->loadingBarController = &bar;
}

// This edition shows the title and dots without a bar, so the controller is given no bar
// controller here.
void BuildLoadingScenePalomir(Engine::Scene& scene) {
  Interface ui(scene);
  LoadingScene::LoadingSceneController* controller = nullptr;
  LoadingCanvas(scene, ui, controller);
}

}  // namespace Vessik::Scenes
