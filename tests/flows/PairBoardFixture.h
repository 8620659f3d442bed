#pragma once
// A Quorrel game from start-up into its pair board, played by drags through
// the pointer router as a finger would: a toy is pressed where the camera
// sees it and carried over the match zone, where the finger rests before it
// lifts (a place, not a throw).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/Matcher.h"
#include "board/Toy.h"
#include "board/ToyMovement.h"
#include "board/ToyPool.h"
#include "economy/ComboManager.h"
#include "economy/Resource.h"
#include "level/GameplayManager.h"
#include "level/LevelProgress.h"
#include "level/LevelTimeManager.h"
#include "platform/engine/Game.h"
#include "platform/engine/SceneSearch.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/SandboxAdSettings.h"
#include "platform/services/SandboxVibration.h"
#include "platform/ui/Canvas.h"
#include "scenes/GameSetup.h"
#include "support/TestGame.h"
#include "ui/PopupController.h"
#include "ui/PopupManager.h"

namespace Vessik::Testing {

class PairBoardFixture : public ::testing::Test {
 protected:
  static constexpr int HoldFrames = 8;  // a finger at rest before it lifts: no throw

  void Start(int level = 1, float adFillRate = 0) {
    TestGameOptions options;
    options.edition = "quorrel";
    harness = std::make_unique<TestGame>(options);
    Launch(level, adFillRate);
  }
  // The game's own start on the harness's data folder.
  void Launch(int level, float adFillRate = 0) {
    Engine::Screen::State().SetSize(1080, 1920);
    analytics = &Engine::Services::RecordingAnalytics::Install(game());
    vibration = &Engine::Services::SandboxVibration::Install(game());
    Scenes::StartGame(game());
    Asset<Engine::Services::SandboxAdSettings>(Engine::Services::SandboxAdSettings::AssetName).fillRate = adFillRate;
    if (level > 0) Asset<Levels::LevelProgress>("LevelProgress").SetCurrentLevel(level);
    WaitForToys();
  }
  void Relaunch() {
    harness->Restart();
    Launch(0);
  }
  void WaitForToys() {
    ASSERT_TRUE(harness->StepUntil([&] { return Levels::GameplayManager::InstanceExists() && LiveToys() > 0 && !IsOpen("DisableTouchPanel"); }, 900));
    harness->StepSeconds(1);  // the toys settle
  }

  Engine::Game& game() { return harness->game(); }
  template <typename T>
  T& Asset(const std::string& name) {
    return game().Assets().Get<T>(name);
  }
  Toys::Matcher& Zone() { return *Engine::FindTagged("Matcher")->Get<Toys::Matcher>(); }
  Toys::ToyPool& Pool() { return *Toys::ToyPool::Instance(); }
  Economy::Resource& Stars() { return Asset<Economy::Resource>("LevelStars"); }
  int Combo() { return Economy::ComboManager::Instance()->ComboCount(); }

  int LiveToys() {
    auto* pool = Toys::ToyPool::Instance();
    int count = 0;
    if (pool) {
      for (const auto& [id, toys] : pool->Kinds()) count += static_cast<int>(toys.size());
    }
    return count;
  }
  std::vector<Engine::SceneObject*> ToysOf(const std::string& toyId) {
    Toys::ToyPool::ToyList toys;
    Pool().TryGetToyTransforms(toyId, toys);
    std::vector<Engine::SceneObject*> found;
    for (auto& toy : toys) {
      if (toy) found.push_back(toy.Get());
    }
    return found;
  }

  // Carries `toy` over the match zone, at the drag plane's height, and lets it go there.
  ::testing::AssertionResult PlaceOnMatcher(Engine::SceneObject& toy) {
    glm::vec3 above = Zone().transform().Position() + glm::vec3(0, 3, 0);
    return harness->Drag(toy, TestGame::ScreenPointOf(above), 20, HoldFrames);
  }
  // Places both toys of a kind, one after the other, and waits for the sink.
  ::testing::AssertionResult PlacePair(const std::string& toyId) {
    auto toys = ToysOf(toyId);
    if (toys.size() != 2) return ::testing::AssertionFailure() << toyId << " has " << toys.size() << " toys";
    Engine::ObjectRef<Engine::SceneObject> second(*toys[1]);
    if (auto placed = PlaceOnMatcher(*toys[0]); !placed) return placed;
    harness->StepSeconds(0.4);
    if (!second) return ::testing::AssertionFailure() << "the partner vanished";
    if (auto placed = PlaceOnMatcher(*second); !placed) return placed;
    harness->StepSeconds(1.8);
    return ::testing::AssertionSuccess();
  }
  // Places every pair on the board.
  void ClearTheBoard() {
    for (int tries = 0; tries < 12 && LiveToys() > 0; ++tries) {
      auto kinds = Pool().Kinds();
      if (kinds.empty()) break;
      EXPECT_TRUE(PlacePair(kinds.front().first));
    }
  }

  UI::PopupController* PopupOf(const std::string& key) {
    auto* manager = UI::PopupManager::Instance();
    return manager ? manager->GetPopupController(&Asset<UI::Popup>(key)) : nullptr;
  }
  bool IsOpen(const std::string& key) {
    auto* popup = PopupOf(key);
    return popup && popup->Owner().Get<Engine::Widgets::Canvas>()->IsEnabled();
  }
  int Sent(const std::string& name) const {
    int count = 0;
    for (const auto& event : analytics->designEvents) count += event.name == name ? 1 : 0;
    return count;
  }
  // Errors logged, but the registry's own line for a last kind.
  std::string Errors() {
    std::string found;
    for (const auto& entry : harness->logs().Entries()) {
      if (entry.level == Engine::LogLevel::Error && !entry.message.starts_with("omg ")) found += entry.message + "\n";
    }
    return found;
  }
  std::string AllLogs() {
    std::string found;
    for (const auto& entry : harness->logs().Entries()) found += entry.message + "\n";
    return found;
  }

  std::unique_ptr<TestGame> harness;
  Engine::Services::RecordingAnalytics* analytics = nullptr;
  Engine::Services::SandboxVibration* vibration = nullptr;
};

}  // namespace Vessik::Testing
