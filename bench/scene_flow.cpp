// A fresh headless start of Tavolin to the interactive main menu (the play
// button takes the pointer), and the menu's play road to the level scenes:
// the play tap, the booster popup, its play tap, the level armed (its toys
// on the board and the touch blocker gone).
// Wall time per run, and the frames each took.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "board/ToyPool.h"
#include "level/LevelProgress.h"
#include "platform/engine/Game.h"
#include "platform/input/PlayerInput.h"
#include "platform/input/PointerRouter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "scenes/GameSetup.h"
#include "ui/Popup.h"
#include "ui/PopupController.h"
#include "ui/PopupManager.h"

namespace {

using namespace Vessik;

constexpr int FrameLimit = 6000;

struct BenchGame {
  BenchGame() : folder(std::filesystem::temp_directory_path() / ("vessik-bench-" + std::to_string(std::random_device{}()))) {
    auto options = Scenes::MakeOptions("tavolin", folder);
    options.seed = 7;
    options.durableWrites = false;
    options.loopbackOnly = true;
    options.simulatedClockStart = Engine::DateTime::FromParts(2026, 3, 14, 9, 30, 0, Engine::DateTimeKind::Utc);
    game = std::make_unique<Engine::Game>(options);
    Scenes::StartGame(*game);
  }
  ~BenchGame() {
    game.reset();
    std::filesystem::remove_all(folder);
  }

  Engine::SceneObject* Find(std::string_view name) const {
    for (Engine::Scene* scene : game->Scenes().LoadedScenes()) {
      for (const auto& object : scene->Objects()) {
        if (object->IsAlive() && object->Name() == name) return object.get();
      }
    }
    return nullptr;
  }
  static glm::vec2 Centre(const Engine::SceneObject& object) {
    auto corners = Engine::Widgets::RectTransform::Of(object.transform())->WorldCorners();
    return glm::vec2(corners[0] + corners[2]) / 2.0f;
  }
  // The named element is the top pointer hit at its centre.
  bool TakesThePointer(std::string_view name) const {
    Engine::SceneObject* object = Find(name);
    if (!object) return false;
    Engine::PointerEvent probe;
    probe.position = Centre(*object);
    std::vector<Engine::PointerHit> hits;
    Engine::PointerRouter::Current().HitsAt(probe, hits);
    return !hits.empty() && hits.front().object == object;
  }
  // Steps until `done` holds; the frames it took.
  template <typename Condition>
  int StepUntil(Condition done) {
    int frames = 0;
    while (!done() && frames < FrameLimit) {
      game->Step();
      ++frames;
    }
    return frames;
  }
  // Toys on the board and no touch blocker over it: the player can play.
  bool LevelArmed() const {
    auto* pool = Toys::ToyPool::Instance();
    auto* popups = UI::PopupManager::Instance();
    if (!pool || pool->Kinds().empty() || !popups) return false;
    auto* blocker = popups->GetPopupController(&game->Assets().Get<UI::Popup>("DisableTouchPanel"));
    return blocker && !blocker->Owner().Get<Engine::Widgets::Canvas>()->IsEnabled();
  }
  int Tap(std::string_view name) {
    auto& device = Engine::PlayerInput::State();
    glm::vec2 at = Centre(*Find(name));
    device.SetMouse(at, false);
    game->Step();
    device.SetMouse(at, true);
    game->Step();
    device.SetMouseButton(0, false);
    game->Step();
    return 3;
  }

  std::filesystem::path folder;
  std::unique_ptr<Engine::Game> game;
};

void FreshStartToInteractiveMenu(benchmark::State& state) {
  int frames = 0;
  for (auto _ : state) {
    BenchGame run;
    frames = run.StepUntil([&] { return run.TakesThePointer("PlayButton"); });
    if (frames >= FrameLimit) {
      state.SkipWithError("the menu never became interactive");
      break;
    }
  }
  state.counters["frames"] = frames;
}
BENCHMARK(FreshStartToInteractiveMenu)->Unit(benchmark::kMillisecond);

void MenuPlayToArmedLevel(benchmark::State& state) {
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto run = std::make_unique<BenchGame>();
    run->game->Assets().Get<Levels::LevelProgress>("LevelProgress").SetCurrentLevel(2);
    run->StepUntil([&] { return run->TakesThePointer("PlayButton"); });
    state.ResumeTiming();

    frames = run->Tap("PlayButton");
    // Open: grown to full size, so the button stays put under the finger.
    int opening = run->StepUntil([&] {
      auto* panel = run->Find("PowerUpChoicePopupPreGamePanel");
      return panel && panel->transform().LocalScale().x >= 1 && run->TakesThePointer("PowerUpChoicePopupPreGamePlay");
    });
    frames += opening + run->Tap("PowerUpChoicePopupPreGamePlay");
    int loading = run->StepUntil([&] { return run->LevelArmed(); });
    frames += loading;

    state.PauseTiming();
    if (opening >= FrameLimit || loading >= FrameLimit) {
      state.SkipWithError(opening >= FrameLimit ? "the booster popup never opened" : "the level never armed");
      break;
    }
    run.reset();
    state.ResumeTiming();
  }
  state.counters["frames"] = frames;
}
BENCHMARK(MenuPlayToArmedLevel)->Unit(benchmark::kMillisecond);

}  // namespace
