#pragma once
// A tavolin game played from its menu into a level, for the flows of what
// the player touches in a level: the head-up display and the popups that
// interrupt it. Toys are tapped where the camera sees them; buttons by name.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/MatchObjects.h"
#include "board/ToyHolder.h"
#include "board/ToyPicker.h"
#include "board/ToyPool.h"
#include "level/GameplayManager.h"
#include "level/LevelProgress.h"
#include "level/LevelTimeManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Game.h"
#include "platform/engine/SceneSearch.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/input/PlayerInput.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/SandboxAdSettings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "scenes/GameSetup.h"
#include "BoardTaps.h"
#include "support/TestGame.h"
#include "ui/ButtonWithJumpAnimation.h"
#include "ui/PopupController.h"
#include "ui/PopupManager.h"

namespace Vessik::Testing {

class InLevelFixture : public ::testing::Test {
 protected:
  // A fresh game at its main menu, the next level set to `level`; every
  // video loads and is watched to its end.
  void Start(int level, bool debugTools = false) {
    harness.reset();  // one game at a time
    harness = std::make_unique<TestGame>();
    Engine::Screen::State().SetSize(1080, 1920);
    analytics = &Engine::Services::RecordingAnalytics::Install(game());
    Scenes::StartGame(game(), debugTools);
    auto& ads = Asset<Engine::Services::SandboxAdSettings>(Engine::Services::SandboxAdSettings::AssetName);
    ads.fillRate = 1;
    Asset<Levels::LevelProgress>("LevelProgress").SetCurrentLevel(level);
    ASSERT_TRUE(harness->StepUntil([&] { return game().Scenes().FindByName("mainMenuTavolin") != nullptr; }, 600));
    harness->StepSeconds(3);  // the ad service comes up
  }
  // No road of a level opens a popup the game does not have.
  void TearDown() override {
    if (!harness) return;
    EXPECT_FALSE(harness->logs().Contains(Engine::LogLevel::Error, "Can not find pop up"));
  }
  // The menu's play through the booster popup, until the toys are in and the blocker is gone.
  void Play() {
    ASSERT_TRUE(harness->Tap("PlayButton"));
    harness->StepSeconds(0.3);
    if (IsOpen("PowerUpChoicePopupPreGame")) {
      ASSERT_TRUE(harness->Tap("PowerUpChoicePopupPreGamePlay"));
    }
    ASSERT_TRUE(harness->StepUntil([&] { return Levels::GameplayManager::InstanceExists(); }, 120));
    WaitForToys();
  }
  void WaitForToys() { ASSERT_TRUE(harness->StepUntil([&] { return !IsOpen("DisableTouchPanel") && LiveToys() > 0; }, 900)); }

  Engine::Game& game() { return harness->game(); }
  template <typename T>
  T& Asset(const std::string& name) {
    return game().Assets().Get<T>(name);
  }
  Levels::GameplayManager& Controller() { return *Levels::GameplayManager::Instance(); }
  Levels::LevelTimeManager& Timer() { return *Levels::LevelTimeManager::Instance(); }
  UI::PopupController* PopupOf(const std::string& key) {
    auto* manager = UI::PopupManager::Instance();
    return manager ? manager->GetPopupController(&Asset<UI::Popup>(key)) : nullptr;
  }
  bool IsOpen(const std::string& key) {
    auto* popup = PopupOf(key);
    return popup && popup->Owner().Get<Engine::Widgets::Canvas>()->IsEnabled();
  }
  // Steps until the popup under `key` has finished opening.
  ::testing::AssertionResult Opened(const std::string& key) {
    harness->StepSeconds(0.3);
    return IsOpen(key) ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << key << " is not open";
  }
  bool IsPaused() { return Levels::LevelTimeManager::IsGamePaused() && Engine::Time::Scale() == 0; }
  Engine::SceneObject& Named(const std::string& name) {
    auto* object = Engine::FindNamed(name);
    EXPECT_NE(object, nullptr) << name;
    return *object;
  }
  std::string TextOf(const std::string& name) { return Named(name).Get<Engine::Widgets::Text>()->text; }
  bool Interactable(const std::string& name) { return Named(name).Get<UI::ButtonWithJumpAnimation>()->Interactable(); }
  bool Shown(const std::string& name) {
    auto* object = Engine::FindNamed(name);
    return object && object->IsActive();
  }
  int Sent(const std::string& name) const {
    int count = 0;
    for (const auto& event : analytics->designEvents) count += event.name == name ? 1 : 0;
    return count;
  }
  void PressBack() {
    Engine::PlayerInput::State().SetKey(Engine::Key::Back, true);
    harness->StepFrames(1);
    Engine::PlayerInput::State().SetKey(Engine::Key::Back, false);
    harness->StepFrames(1);
  }

  int LiveToys() { return BoardTaps::LiveToys(); }
  int RackCount() { return BoardTaps::RackCount(); }
  bool TapToy(Engine::SceneObject& toy) { return BoardTaps::TapToy(*harness, toy); }
  bool SendOne(const std::string& toyId) { return BoardTaps::SendOne(*harness, toyId); }
  // Sends one toy of each of `kinds` kinds not yet in the rack; false when they could not all be sent.
  bool SendKinds(int kinds) {
    int sent = 0;
    for (int tries = 0; tries < 20 && sent < kinds; ++tries) {
      auto present = Toys::ToyPool::Instance()->Kinds();  // a copy: sends change the registry
      for (const auto& [id, toys] : present) {
        bool inRack = false;
        for (const auto& toy : toys) {
          auto* picker = toy ? toy->Get<Tavolin::ToyPicker>() : nullptr;
          inRack = inRack || (picker && picker->isInSlot);
        }
        if (sent < kinds && !inRack && SendOne(id)) ++sent;
      }
      harness->StepSeconds(0.3);
    }
    return sent == kinds;
  }
  void ClearTheBoard() { BoardTaps::ClearTheBoard(*harness); }

  std::unique_ptr<TestGame> harness;
  Engine::Services::RecordingAnalytics* analytics = nullptr;
};

}  // namespace Vessik::Testing
