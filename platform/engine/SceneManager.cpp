#include "platform/engine/SceneManager.h"

#include <algorithm>

#include "platform/engine/Game.h"
#include "platform/engine/Guard.h"

namespace Vessik::Engine {

namespace {
constexpr float ProgressPerFrame = 0.3f;  // a held load reaches 0.9 in three frames
constexpr float HeldProgress = 0.9f;
}  // namespace

SceneManager::SceneManager() : keptScene(std::make_unique<Scene>("DontDestroyOnLoad", "", -1)) { keptScene->loaded = true; }

SceneManager::~SceneManager() = default;

void SceneManager::SetBuildScenes(std::vector<SceneDefinition> definitions) { table = std::move(definitions); }

std::string SceneManager::GetScenePathByBuildIndex(int buildIndex) const {
  return buildIndex >= 0 && buildIndex < sceneCountInBuildSettings() ? table[buildIndex].path : std::string();
}

std::string SceneManager::GetSceneNameByBuildIndex(int buildIndex) const {
  return buildIndex >= 0 && buildIndex < sceneCountInBuildSettings() ? table[buildIndex].name : std::string();
}

int SceneManager::GetBuildIndex(std::string_view nameOrPath) const {
  for (int i = 0; i < sceneCountInBuildSettings(); ++i) {
    if (table[i].name == nameOrPath || table[i].path == nameOrPath) return i;
  }
  return -1;
}

Scene& SceneManager::Build(int buildIndex, LoadSceneMode mode) {
  if (mode == LoadSceneMode::Single) {
    for (Scene* loaded : LoadedScenes()) Unload(*loaded);
  }
  const SceneDefinition& definition = table[buildIndex];
  scenes.push_back(std::make_unique<Scene>(definition.name, definition.path, buildIndex));
  Scene& scene = *scenes.back();
  if (mode == LoadSceneMode::Single || !activeScene) ChangeActive(&scene);
  {
    World::WakeHold hold(Game::Current().Objects());
    Guarded("building scene " + definition.name, [&] {
      if (definition.build) definition.build(scene);
    });
  }
  scene.loaded = true;
  sceneLoaded.Invoke(scene, mode);
  return scene;
}

Scene* SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
    Log::Error("Scene with build index {} is not in the scene table", buildIndex);
    return nullptr;
  }
  return &Build(buildIndex, mode);
}

Scene* SceneManager::LoadScene(std::string_view nameOrPath, LoadSceneMode mode) {
  int index = GetBuildIndex(nameOrPath);
  if (index < 0) {
    Log::Error("Scene '{}' is not in the scene table", nameOrPath);
    return nullptr;
  }
  return LoadScene(index, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
    Log::Error("Scene with build index {} is not in the scene table", buildIndex);
    return nullptr;
  }
  auto operation = std::make_shared<AsyncOperation>();
  pendingLoads.push_back({buildIndex, mode, operation});
  return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view nameOrPath, LoadSceneMode mode) {
  int index = GetBuildIndex(nameOrPath);
  if (index < 0) {
    Log::Error("Scene '{}' is not in the scene table", nameOrPath);
    return nullptr;
  }
  return LoadSceneAsync(index, mode);
}

void SceneManager::Unload(Scene& scene) {
  auto it = std::find_if(scenes.begin(), scenes.end(), [&](const auto& s) { return s.get() == &scene; });
  if (it == scenes.end()) return;
  std::unique_ptr<Scene> leaving = std::move(*it);
  scenes.erase(it);
  leaving->loaded = false;
  auto& world = Game::Current().Objects();
  for (GameObject* root : leaving->GetRootGameObjects()) world.MarkDestroyed(*root);
  unloaded.push_back(std::move(leaving));
  Scene& gone = *unloaded.back();
  if (activeScene.Get() == &gone) ChangeActive(scenes.empty() ? nullptr : scenes.front().get());
  sceneUnloaded.Invoke(gone);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
  auto operation = std::make_shared<AsyncOperation>();
  if (!scene.isLoaded()) {
    Log::Warning("Scene '{}' is not loaded and can not be unloaded", scene.name());
    return nullptr;
  }
  operation->scene = scene;
  Unload(scene);
  pendingUnloads.push_back(operation);
  return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view nameOrPath) {
  Scene* scene = GetSceneByName(nameOrPath);
  if (!scene) scene = GetSceneByPath(nameOrPath);
  if (!scene) {
    Log::Warning("Scene '{}' is not loaded and can not be unloaded", nameOrPath);
    return nullptr;
  }
  return UnloadSceneAsync(*scene);
}

Scene& SceneManager::CreateScene(std::string name) {
  scenes.push_back(std::make_unique<Scene>(std::move(name), "", -1));
  Scene& scene = *scenes.back();
  scene.loaded = true;
  if (!activeScene) ChangeActive(&scene);
  return scene;
}

bool SceneManager::SetActiveScene(Scene& scene) {
  if (!scene.isLoaded() || &scene == keptScene.get()) return false;
  ChangeActive(&scene);
  return true;
}

void SceneManager::ChangeActive(Scene* scene) {
  Scene* previous = activeScene.Get();
  if (previous == scene) return;
  activeScene = scene;
  activeSceneChanged.Invoke(previous, scene);
}

Scene& SceneManager::ActiveOrDefaultScene() {
  if (Scene* active = GetActiveScene()) return *active;
  return CreateScene("Untitled");
}

int SceneManager::sceneCount() const { return static_cast<int>(scenes.size()); }

Scene* SceneManager::GetSceneAt(int index) const {
  return index >= 0 && index < sceneCount() ? scenes[index].get() : nullptr;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
  for (const auto& scene : scenes) {
    if (scene->name() == name) return scene.get();
  }
  return nullptr;
}

Scene* SceneManager::GetSceneByPath(std::string_view path) const {
  for (const auto& scene : scenes) {
    if (!path.empty() && scene->path() == path) return scene.get();
  }
  return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const {
  for (const auto& scene : scenes) {
    if (scene->buildIndex() == buildIndex) return scene.get();
  }
  return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
  std::vector<Scene*> loaded;
  for (const auto& scene : scenes) loaded.push_back(scene.get());
  return loaded;
}

void SceneManager::AdvanceOperations() {
  auto unloads = std::move(pendingUnloads);
  pendingUnloads.clear();
  for (auto& operation : unloads) {
    operation->progress = 1;
    operation->isDone = true;
    operation->completed.Invoke(*operation);
  }

  auto loads = std::move(pendingLoads);
  pendingLoads.clear();
  for (auto& load : loads) {
    AsyncOperation& operation = *load.operation;
    if (operation.progress < HeldProgress) {
      operation.progress = std::min(HeldProgress, operation.progress + ProgressPerFrame);
      pendingLoads.push_back(load);
      continue;
    }
    if (!operation.allowSceneActivation) {
      pendingLoads.push_back(load);
      continue;
    }
    Scene& scene = Build(load.buildIndex, load.mode);
    operation.scene = scene;
    operation.progress = 1;
    operation.isDone = true;
    operation.completed.Invoke(operation);
  }
}

void SceneManager::FreeUnloadedScenes() { unloaded.clear(); }

void SceneManager::UnloadEverything() {
  std::vector<std::unique_ptr<Scene>> all;
  for (auto& scene : scenes) all.push_back(std::move(scene));
  for (auto& scene : unloaded) all.push_back(std::move(scene));
  all.push_back(std::move(keptScene));
  scenes.clear();
  unloaded.clear();
  pendingLoads.clear();
  Game::Current().Objects().DestroyEverything(all);
  all.clear();
}

}  // namespace Vessik::Engine
