/*
 * Moves the game between its scenes by asynchronous additive loads, each preceded by an unload
 * pass over whatever is loaded and not persistent. Waking hooks the load notifications, and
 * starting completes the persistent list before the first load, since each later pass reads that
 * list to know what to spare. The menu and gameplay entry points pick scenes by edition and go
 * through a check that skips scenes already loaded or requested. Requests still in flight are kept
 * in a shared list, which is pruned whenever that check runs.
 */
#include "level/SceneLoader.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "economy/AdsManager.h"
#include "foundation/analytics/EventSender.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/input/PlayerInput.h"
#include "platform/services/VibrationService.h"

namespace Vessik::Levels {

using Enums::GameType;

namespace {
constexpr int TargetFrameRate = 60;

// Being noreturn, it lets ShowcaseScene end in a default branch without a return value.
[[noreturn]] void EditionOutOfRange(GameType gameType) {
  throw std::out_of_range("game type " + std::to_string(static_cast<int>(gameType)) + " is not an edition");
}
}  // namespace

void SceneLoader::OnWake() {
  Singleton::OnWake();
  // A duplicate loader stops here, so it neither changes the global settings nor subscribes to
  // scene loads.
  if (Instance() != this) return;
  Engine::Log::SetEnabled(false);
  auto& screen = Engine::Screen::State();
  screen.frameRate = TargetFrameRate;
  screen.keepAwake = true;
  Engine::PlayerInput::SetMultiTouch(false);
  Engine::Services::VibrationService::Current().Initialize();

  auto& scenes = Engine::Game::Current().Scenes();
  // Subscribed before the SceneLoaded relay, so listeners of SceneLoaded already find the new
  // scene active.
  setSelfActive = scenes.loaded.Subscribe(*this, [this](Engine::Scene& scene, bool) { SetSelfActive(scene); });
  sceneLoaded = scenes.loaded.Subscribe(*this, [this](Engine::Scene&, bool) { OnSceneLoaded(); });
  CheckSceneReferences();
  if (scenes.LoadedCount() > 1) UnloadAllScenesExcept({master});
}

void SceneLoader::OnStart() {
  // Must come first: it fills the list the loading scene's unload pass spares, and it throws for
  // an unknown edition, which is why the switch below has no default.
  LoadPersistentScenes();
  switch (GetGameType()) {
    case GameType::Tavolin: LoadSceneAdditive(loadingSceneTavolin); break;
    case GameType::Palomir: LoadSceneAdditive(loadingScenePalomir); break;
    // No loading scene or menu: straight to the level.
    case GameType::Quorrel: LoadGameplay(); break;
  }
}

void SceneLoader::OnDestroyed() {
  setSelfActive.Disconnect();
  sceneLoaded.Disconnect();
}

void SceneLoader::CheckSceneReferences() const {
  if (!userData) Engine::Log::Error("userData reference is missing on the scene loader!");
  const std::pair<const char*, const SceneReference*> fields[] = {
      {"master", &master},
      {"mainMenuPalomir", &mainMenuPalomir},
      {"mainMenuTavolin", &mainMenuTavolin},
      {"game", &game},
      {"gameUI", &gameUI},
      {"tavolinGameUI", &tavolinGameUI},
      {"palomirGameUI", &palomirGameUI},
      {"toyShowcasePalomir", &toyShowcasePalomir},
      {"toyShowcaseTavolin", &toyShowcaseTavolin},
      {"gameHatch", &gameHatch},
      {"gameTavolin", &gameTavolin},
      {"gamePalomir", &gamePalomir},
      {"loadingScenePalomir", &loadingScenePalomir},
      {"loadingSceneTavolin", &loadingSceneTavolin},
      {"popups", &popups},
      {"popups_Tavolin_v2", &popups_Tavolin_v2},
  };
  // A missing reference is only logged and waking goes on. levelDebug is not in the table because
  // it may legitimately be absent.
  for (const auto& [name, reference] : fields) {
    if (reference->IsMissing()) Engine::Log::Error(std::string(name) + " scene reference is missing on the scene loader!");
  }
  for (const SceneReference& reference : persistentScenes) {
    if (reference.IsMissing()) Engine::Log::Error("persistentScene scene reference is missing on the scene loader!");
  }
}

void SceneLoader::LoadPersistentScenes() {
  AddPersistent(master);
  switch (GetGameType()) {
    case GameType::Tavolin: AddPersistent(popups_Tavolin_v2); break;
    case GameType::Palomir: AddPersistent(popups); break;
    case GameType::Quorrel: break;
    default: EditionOutOfRange(GetGameType());
  }
  // A copy: a load may not reshape the list it walks.
  for (const SceneReference& scene : std::vector<SceneReference>(persistentScenes)) LoadIfNotLoaded(scene);
}

// The authored list may already name the scene; the check keeps it from being listed twice.
void SceneLoader::AddPersistent(const SceneReference& scene) {
  if (std::find(persistentScenes.begin(), persistentScenes.end(), scene) == persistentScenes.end()) {
    persistentScenes.push_back(scene);
  }
}

// When the menu is already loaded or requested, no unload pass runs, but the banner and the event
// are still handled. An unknown edition throws before either.
void SceneLoader::LoadMainMenu(bool shouldHideBannerAd) {
  switch (GetGameType()) {
    case GameType::Tavolin: LoadIfNotLoaded(mainMenuTavolin); break;
    case GameType::Palomir: LoadIfNotLoaded(mainMenuPalomir); break;
    case GameType::Quorrel: break;
    default: EditionOutOfRange(GetGameType());
  }
  if (auto* ads = Ads::AdsManager::Instance(); shouldHideBannerAd && ads) ads->HideBanner();
  Analytics::EventSender::Send("show_main_menu");
}

void SceneLoader::LoadGameplay() {
  // Each request below runs its own unload pass. Scenes requested a moment earlier in this call
  // have not arrived yet, so those passes leave them alone.
  LoadIfNotLoaded(game);
  switch (GetGameType()) {
    case GameType::Palomir:
      LoadIfNotLoaded(palomirGameUI);
      LoadIfNotLoaded(gamePalomir);
      break;
    case GameType::Tavolin:
      LoadIfNotLoaded(tavolinGameUI);
      LoadIfNotLoaded(gameTavolin);
      break;
    case GameType::Quorrel:
      LoadIfNotLoaded(gameUI);
      LoadIfNotLoaded(gameHatch);
      break;
  }
  if (!levelDebug.IsMissing()) LoadIfNotLoaded(levelDebug);
}

const SceneReference* SceneLoader::ShowcaseScene() const {
  switch (GetGameType()) {
    case GameType::Quorrel: return nullptr;
    case GameType::Tavolin: return &toyShowcaseTavolin;
    case GameType::Palomir: return &toyShowcasePalomir;
    default: EditionOutOfRange(GetGameType());
  }
}

void SceneLoader::LoadToyShowcase() {
  const SceneReference* showcase = ShowcaseScene();
  // The request bypasses LoadSceneAdditive, whose unload pass would remove the game scenes behind
  // the showcase. It is recorded all the same, so a second call before arrival does nothing.
  if (!showcase || IsLoadedOrUnderWay(*showcase)) return;
  if (auto operation = Engine::Game::Current().Scenes().LoadAsync(showcase->ScenePath(), true)) {
    _loadsUnderWay.push_back({showcase->ScenePath(), std::move(operation)});
  }
}

void SceneLoader::UnloadToyShowcase() {
  const SceneReference* showcase = ShowcaseScene();
  // Acts only on a showcase that has arrived; a load still under way is not cancelled.
  if (showcase && showcase->IsAlreadyLoaded()) Engine::Game::Current().Scenes().UnloadAsync(showcase->ScenePath());
}

GameType SceneLoader::GetGameType() const { return userData->GameType(); }

void SceneLoader::OnLoadStartFirstScene() {
  switch (GetGameType()) {
    case GameType::Quorrel: LoadMainMenu(false); return;
    case GameType::Tavolin: Engine::Log::Error("Current Level is: " + std::to_string(levelProgress->CurrentLevel())); break;
    case GameType::Palomir: break;
  }
  // Level 1 skips the menu and goes straight to the board; at level 7, say, the menu opens.
  if (levelProgress->CurrentLevel() == 1) {
    LoadGameplay();
  } else {
    LoadMainMenu(false);
  }
}

void SceneLoader::LoadIfNotLoaded(const SceneReference& scene) {
  if (!IsLoadedOrUnderWay(scene)) LoadSceneAdditive(scene);
}

void SceneLoader::LoadSceneAdditive(const SceneReference& scene) {
  UnloadAllScenesExcept(persistentScenes);
  // Only a request that yields an operation is recorded, so one that yields none can be made
  // again. The unloads above have been started either way.
  if (auto operation = Engine::Game::Current().Scenes().LoadAsync(scene.ScenePath(), true)) {
    _loadsUnderWay.push_back({scene.ScenePath(), std::move(operation)});
  }
}

void SceneLoader::UnloadAllScenesExcept(const std::vector<SceneReference>& kept) const {
  auto& scenes = Engine::Game::Current().Scenes();
  // Works on build indexes: with 0, 1 and 3 loaded and 0 and 1 kept, only 3 is unloaded. A kept
  // scene that is not loaded removes nothing from the list.
  std::vector<int> unloading;
  for (int index = 0; index < scenes.TableSize(); ++index) {
    if (scenes.FindByIndex(index)) unloading.push_back(index);
  }
  for (const SceneReference& scene : kept) std::erase(unloading, scene.GetBuildIndex());
  for (int index : unloading) scenes.UnloadAsync(*scenes.FindByIndex(index));
}

bool SceneLoader::IsLoadedOrUnderWay(const SceneReference& scene) {
  // Finished loads are dropped before the search; otherwise a scene loaded once and unloaded since
  // would still count as under way and could never be requested again.
  std::erase_if(_loadsUnderWay, [](const LoadUnderWay& load) { return load.operation->done; });
  if (scene.IsAlreadyLoaded()) return true;
  return std::any_of(_loadsUnderWay.begin(), _loadsUnderWay.end(),
                     [&](const LoadUnderWay& load) { return !scene.IsMissing() && load.scenePath == scene.ScenePath(); });
}

void SceneLoader::SetSelfActive(Engine::Scene& scene) { Engine::Game::Current().Scenes().SetActiveScene(scene); }

void SceneLoader::OnSceneLoaded() { SceneLoaded.Invoke(); }

}  // namespace Vessik::Levels
