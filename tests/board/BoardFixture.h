#pragma once
// A headless game with its authored assets and a board scene, for the board's
// tests and flows. The common game scene is stood in for here: the live-toy
// registry, the combo, the countdown, the saved-level controller, a reward
// flight recorder and the two rack popups. TapToy taps one given toy where
// the camera sees it first, since the toys of a kind share their name.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/MatchObjects.h"
#include "board/Toy.h"
#include "board/ToyHolder.h"
#include "board/ToyPicker.h"
#include "board/ToyPool.h"
#include "board/ToySpawner.h"
#include "economy/AdsManager.h"
#include "foundation/analytics/AdAnalytics.h"
#include "platform/services/SandboxAdSettings.h"
#include "economy/ComboManager.h"
#include "economy/Resource.h"
#include "board/GameDataBaseController.h"
#include "foundation/LevelTimeLogger.h"
#include "foundation/SaveDataLogger.h"
#include "foundation/Settings.h"
#include "foundation/analytics/EventKeyController.h"
#include "level/LevelProgress.h"
#include "level/LevelTimeManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Game.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneSearch.h"
#include "platform/engine/Screen.h"
#include "platform/input/PlayerInput.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/SandboxVibration.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/SceneBuilders.h"
#include "support/TestGame.h"
#include "ui/ButtonWithJumpAnimation.h"
#include "ui/PopupController.h"
#include "ui/PopupManager.h"
#include "ui/UIAnimation.h"

namespace Vessik::Testing {

// Records each combo-star flight the rack asks for.
class FlightRecorder : public UI::Animations::UIAnimation {
 public:
  void InitComboStars(std::int32_t count, glm::vec3 mergePosition) override { counts.push_back(count); }
  std::vector<std::int32_t> counts;
};

class BoardFixture : public ::testing::Test {
 protected:
  explicit BoardFixture(std::string edition = "tavolin") : harness(Options(edition)) { StartRun(); }

  // A new run of the game on the same data folder, set up as before.
  void Relaunch() {
    harness.Restart();
    StartRun();
  }

  void StartRun() {
    Engine::Screen::State().SetSize(1080, 1920);
    game().LoadAssets();
    analytics = &Engine::Services::RecordingAnalytics::Install(game());
    // Ads that never fill, so no interstitial stops game time, and no probe leaves the machine.
    Asset<Engine::Services::SandboxAdSettings>(Engine::Services::SandboxAdSettings::AssetName).fillRate = 0;
    Asset<Ads::AdsSettings>("AdsSettings").connectivityProbeAddress.clear();
    vibration = &Engine::Services::SandboxVibration::Install(game());
    game().Scenes().SetTable({{"game", "Scenes/game", [this](Engine::Scene& scene) { BuildGameScene(scene); }},
                              {"gameTavolin", "Scenes/gameTavolin", Scenes::BuildGameTavolin},
                              {"gamePalomir", "Scenes/gamePalomir", Scenes::BuildGamePalomir},
                              {"gameHatch", "Scenes/gameHatch", Scenes::BuildGameHatch}});
  }

  static TestGameOptions Options(const std::string& edition) {
    TestGameOptions options;
    options.edition = edition;
    return options;
  }

  Engine::Game& game() { return harness.game(); }
  template <typename T>
  T& Asset(const char* name) {
    return game().Assets().Get<T>(name);
  }

  // The game scene, then the board scene on top, woken and started.
  void LoadBoard(const char* board = "gameTavolin") {
    game().Scenes().Load("game");
    game().Scenes().Load(board, true);
    harness.StepFrames(2);
  }
  void SetLevel(int level) { Asset<Levels::LevelProgress>("LevelProgress").SetCurrentLevel(level); }

  // Interstitials asked for, shown or not.
  int InterstitialRequests() const {
    return static_cast<int>(std::count_if(analytics->designEvents.begin(), analytics->designEvents.end(),
                                          [](const auto& event) { return event.name == "Click_Inter"; }));
  }

  Toys::ToyPool& Pool() { return *Toys::ToyPool::Instance(); }
  Tavolin::MatchObjects& Rack() { return *Tavolin::MatchObjects::Instance(); }
  Toys::ToySpawner& Spawner() { return *Engine::FindOfType<Toys::ToySpawner>(); }
  Toys::ToyMetadata& Kind(const char* assetName) { return Asset<Toys::ToyMetadata>(assetName); }

  void StepSeconds(double seconds) { harness.StepSeconds(seconds); }

  // Live toys of one kind, in registry order.
  Toys::ToyPool::ToyList ToysOf(const std::string& toyId) {
    Toys::ToyPool::ToyList toys;
    Pool().TryGetToyTransforms(toyId, toys);
    return toys;
  }
  int LiveToyCount() {
    int count = 0;
    for (const auto& [id, toys] : Pool().Kinds()) {
      for (const auto& toy : toys) count += toy ? 1 : 0;
    }
    return count;
  }
  std::vector<std::string> RackKinds() {
    std::vector<std::string> kinds;
    for (const auto& toy : Rack().GetTavolinObjectList()) kinds.push_back(toy ? toy->Get<Toys::Toy>()->Metadata()->ToyId() : "");
    return kinds;
  }

  // A screen point at which `toy` is the first thing the camera's pointer ray meets, if any.
  std::optional<glm::vec2> VisiblePoint(Engine::SceneObject& toy) {
    Engine::Camera* camera = Engine::Camera::Main();
    glm::vec3 centre = toy.transform().Position();
    int toys = Engine::Physics::LayerMask::Of({"Toys"});
    for (glm::vec3 offset : {glm::vec3(0), glm::vec3(0.2f, 0, 0), glm::vec3(-0.2f, 0, 0), glm::vec3(0, 0, 0.2f),
                             glm::vec3(0, 0, -0.2f), glm::vec3(0, 0.3f, 0), glm::vec3(0.3f, 0.2f, 0.3f), glm::vec3(-0.3f, 0.2f, -0.3f)}) {
      glm::vec2 screen(camera->WorldToScreen(centre + offset));
      auto hit = Engine::Physics::CastRay(camera->RayThroughScreen(screen), Engine::Physics::Infinity, toys, false);
      if (hit && &hit->collider->Owner() == &toy) return screen;
    }
    return std::nullopt;
  }

  // A press and a release on the toy through the pointer router, as a finger would.
  bool TapToy(Engine::SceneObject& toy) {
    auto point = VisiblePoint(toy);
    if (!point) return false;
    auto& device = Engine::PlayerInput::State();
    device.SetTouch(0, *point);
    harness.StepFrames(1);
    device.ReleaseTouch(0);
    harness.StepFrames(1);
    return true;
  }
  // Taps a toy of the kind that can be seen; false when none can.
  bool TapToyOfKind(const std::string& toyId) {
    for (auto& toy : ToysOf(toyId)) {
      auto* picker = toy->Get<Tavolin::ToyPicker>();
      if (picker && !picker->isInSlot && TapToy(*toy)) return true;
    }
    return false;
  }
  // Waits until no toy moves into the rack, then taps one of the kind.
  bool SendKind(const std::string& toyId) {
    harness.StepUntil([&] { return !Tavolin::ToyHolder::Instance()->IsAnyToyMoving(); });
    return TapToyOfKind(toyId);
  }
  void WaitForBoardToSettle() {
    harness.StepUntil([&] {
      for (const auto& [id, toys] : Pool().Kinds()) {
        for (const auto& toy : toys) {
          auto* body = toy ? toy->Get<Engine::Physics::RigidBody>() : nullptr;
          if (body && !body->IsKinematic() && glm::length(body->Velocity()) > 0.05f) return false;
        }
      }
      return true;
    }, 900);
  }

  // `perKind` toys of each kind on a grid over the near part of the board, settled.
  void PlaceToys(const std::vector<const char*>& kinds, int perKind) {
    int index = 0;
    for (const char* kind : kinds) {
      for (int i = 0; i < perKind; ++i, ++index) {
        glm::vec3 at(-3 + 1.5f * static_cast<float>(index % 5), 1, 1 + 1.6f * static_cast<float>(index / 5));
        Spawner().Spawn(Kind(kind), at, nullptr);
      }
    }
    harness.StepFrames(3);
    WaitForBoardToSettle();
  }

  UI::PopupController& Popup(const char* key) {
    return *UI::PopupManager::Instance()->GetPopupController(&Asset<UI::Popup>(key));
  }
  bool IsOpen(const char* key) { return Popup(key).Owner().Get<Engine::Widgets::Canvas>()->IsEnabled(); }
  void ClickNegative(const char* key) {
    Engine::PointerEvent click;
    Popup(key).negativeButton->OnClick(click);
  }

  TestGame harness;
  Engine::Object listener;  // owns the tests' event subscriptions
  Engine::Services::RecordingAnalytics* analytics = nullptr;
  Engine::Services::SandboxVibration* vibration = nullptr;
  FlightRecorder* flights = nullptr;
  Economy::ComboManager* combo = nullptr;
  Levels::LevelTimeManager* countdown = nullptr;
  Toys::GameDataBaseController* saver = nullptr;

 private:
  // What the level flow's game scene will hold, as far as the board needs it.
  void BuildGameScene(Engine::Scene& scene) {
    auto& registry = scene.CreateObject("ToyPool").Add<Toys::ToyPool>();
    registry.gameZone = &Asset<Toys::GameZone>("GameZone");
    registry.toyDataLogger = &Asset<Data::ToyDataLogger>("ToyDataLogger");
    registry.toyDataInSlotLogger = &Asset<Data::ToyDataInSlotLogger>("ToyDataInSlotLogger");
    combo = &scene.CreateObject("ComboManager").Add<Economy::ComboManager>();
    auto& events = scene.CreateObject("EventKeyController").Add<Analytics::EventKeyController>();
    events.eventKeyTable = &Asset<Analytics::EventKeyTable>("EventKeyTable");
    events.userData = &Asset<Core::UserData>("UserData");
    events.levelProgress = &Asset<Levels::LevelProgress>("LevelProgress");
    countdown = &scene.CreateObject("LevelTimeManager").Add<Levels::LevelTimeManager>();
    saver = &scene.CreateObject("GameDataBaseController").Add<Toys::GameDataBaseController>();
    saver->saveDataLogger = &Asset<Core::SaveDataLogger>("SaveDataLogger");
    saver->levelTimeLogger = &Asset<Data::LevelTimeLogger>("LevelTimeLogger");
    saver->timeManager = countdown;
    flights = &scene.CreateObject("StarAnimation").Add<FlightRecorder>();
    scene.CreateObject("AdAnalytics").Add<Analytics::AdAnalytics>();
    auto& ads = scene.CreateObject("AdsManager").Add<Ads::AdsManager>();
    ads.noAds = &Asset<IAP::NoAds>("NoAds");
    ads.settings = &Asset<Ads::AdsSettings>("AdsSettings");
    auto& popups = scene.CreateObject("PopupManager").Add<UI::PopupManager>();
    for (const char* key : {"OutOfBoxPopup", "FailedPopup"}) popups.popupControllers.emplace_back(MakePopup(scene, key));
  }

  UI::PopupController& MakePopup(Engine::Scene& scene, const char* key) {
    using Engine::Widgets::RectTransform;
    auto& root = scene.CreateObject(key, std::make_unique<RectTransform>());
    root.Add<Engine::Widgets::Canvas>();
    auto& panel = scene.CreateObject(std::string(key) + "Panel", std::make_unique<RectTransform>(), &root.transform());
    auto& no = scene.CreateObject(std::string(key) + "No", std::make_unique<RectTransform>(), &panel.transform());
    no.Add<Engine::Widgets::Image>();
    auto& controller = root.Add<UI::PopupController>();
    controller.popup = &Asset<UI::Popup>(key);
    controller.panel = static_cast<RectTransform*>(&panel.transform());
    controller.negativeButton = &no.Add<UI::ButtonWithJumpAnimation>();
    return controller;
  }
};

}  // namespace Vessik::Testing
