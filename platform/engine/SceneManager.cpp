/*
 * Keeps the table of known scenes and the list of loaded ones, and moves scenes between being
 * built, loaded, unloading and freed. Immediate and asynchronous loads both end in Build, and
 * every single unload goes through Unload, which parks the scene in a second list so it outlives
 * the frame's teardown. Asynchronous requests only queue an operation; AdvanceOperations later
 * completes it and raises its event. New root objects find their scene through CreationScene,
 * which depends on the building pointer that Build sets and restores.
 */
#include "platform/engine/SceneManager.h"

#include <algorithm>

#include "platform/engine/Game.h"
#include "platform/engine/Guard.h"

namespace Vessik::Engine {

namespace {
constexpr float ProgressPerFrame = 0.3f;  // a held load reaches 0.9 in three frames
// Readiness is tested before the climb, so a new load stands at 0.3, 0.6 and 0.9 after three
// advances and can activate on the fourth at the earliest. The cap makes the third step land on
// exactly this value, which the test compares against.
constexpr float HeldProgress = 0.9f;
}  // namespace

Connection SceneLoad::OnCompleted(const Object& owner, std::function<void(SceneLoad&)> handler) {
  // The handler is called directly only when the operation is already done, since completed has
  // been raised by then and a subscription would hear nothing. That path returns an empty
  // Connection.
  if (!done) return completed.Subscribe(owner, std::move(handler));
  if (owner.IsAlive()) Guarded("a scene load's completion", [&] { handler(*this); });
  return {};
}

// The kept scene is never put in scenes, so a single load does not replace it and the Find methods
// do not return it. It is marked loaded so that MoveToScene accepts it as a destination.
SceneManager::SceneManager() : keptScene(std::make_unique<Scene>("KeepAcrossLoads", "", -1)) { keptScene->loaded = true; }

SceneManager::~SceneManager() = default;

void SceneManager::SetTable(std::vector<SceneDefinition> definitions) { table = std::move(definitions); }

std::string SceneManager::PathOf(int buildIndex) const {
  return buildIndex >= 0 && buildIndex < TableSize() ? table[buildIndex].path : std::string();
}

std::string SceneManager::NameOf(int buildIndex) const {
  return buildIndex >= 0 && buildIndex < TableSize() ? table[buildIndex].name : std::string();
}

int SceneManager::IndexOf(std::string_view nameOrPath) const {
  for (int i = 0; i < TableSize(); ++i) {
    if (table[i].name == nameOrPath || table[i].path == nameOrPath) return i;
  }
  return -1;
}

Scene& SceneManager::Build(int buildIndex, bool additive) {
  // Taken before the new scene joins the list, so the new scene can not be among those it
  // replaces.
  std::vector<Scene*> replaced = additive ? std::vector<Scene*>() : LoadedScenes();
  const SceneDefinition& definition = table[buildIndex];
  scenes.push_back(std::make_unique<Scene>(definition.name, definition.path, buildIndex));
  Scene& scene = *scenes.back();
  // Activating the new scene before the old ones unload means Unload finds the active scene
  // already changed and does not pick a survivor in between. An additive load comes here only when
  // no scene is active.
  if (!additive || !activeScene) ChangeActive(&scene);
  // The old scenes' OnDisabled and OnDestroyed run before anything new wakes,
  // so their teardown can not undo what the new scene sets up; what the
  // teardown makes goes to the new scene.
  auto& world = Game::Current().Objects();
  for (Scene* old : replaced) {
    // Unload moves the scene to the unloading list without freeing it, so the pointer still holds
    // for the hooks on the next line.
    Unload(*old);
    world.RunDestroyHooks(*old);
  }
  Scene* outer = building;  // a builder may load another scene
  building = &scene;
  {
    World::WakeHold hold(Game::Current().Objects());
    Guarded("building scene " + definition.name, [&] {
      if (definition.build) definition.build(scene);
    });
  }
  // Restored only after the hold's block has closed, so objects made while the new ones wake still
  // land in this scene. For a nested load this brings back the outer scene rather than null.
  building = outer;
  scene.loaded = true;
  loaded.Invoke(scene, additive);
  return scene;
}

Scene* SceneManager::Load(int buildIndex, bool additive) {
  if (buildIndex < 0 || buildIndex >= TableSize()) {
    Log::Error("Scene with build index {} is not in the scene table", buildIndex);
    return nullptr;
  }
  return &Build(buildIndex, additive);
}

Scene* SceneManager::Load(std::string_view nameOrPath, bool additive) {
  int index = IndexOf(nameOrPath);
  if (index < 0) {
    Log::Error("Scene '{}' is not in the scene table", nameOrPath);
    return nullptr;
  }
  return Load(index, additive);
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(int buildIndex, bool additive) {
  if (buildIndex < 0 || buildIndex >= TableSize()) {
    Log::Error("Scene with build index {} is not in the scene table", buildIndex);
    return nullptr;
  }
  auto operation = std::make_shared<SceneLoad>();
  // Only the index is kept; the definition is read from the table when the load activates.
  pendingLoads.push_back({buildIndex, additive, operation});
  return operation;
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(std::string_view nameOrPath, bool additive) {
  int index = IndexOf(nameOrPath);
  if (index < 0) {
    Log::Error("Scene '{}' is not in the scene table", nameOrPath);
    return nullptr;
  }
  return LoadAsync(index, additive);
}

void SceneManager::Unload(Scene& scene) {
  auto it = std::find_if(scenes.begin(), scenes.end(), [&](const auto& s) { return s.get() == &scene; });
  if (it == scenes.end()) return;
  // Ownership is taken out before the entry is erased, as erasing it would otherwise free the
  // scene together with its objects.
  std::unique_ptr<Scene> leaving = std::move(*it);
  scenes.erase(it);
  leaving->loaded = false;
  leaving->unloading = true;
  auto& world = Game::Current().Objects();
  for (SceneObject* root : leaving->Roots()) world.MarkDestroyed(*root);
  for (auto& made : leaving->templates) {
    // A template may have been destroyed before its scene, in which case the reference reads as
    // empty.
    if (made) world.MarkDestroyed(*made);
  }
  unloading.push_back(std::move(leaving));
  Scene& gone = *unloading.back();
  // The scene has already left the list, so front() is the longest loaded of the remaining scenes.
  // With none left the active scene becomes null.
  if (activeScene.Get() == &gone) ChangeActive(scenes.empty() ? nullptr : scenes.front().get());
  unloaded.Invoke(gone);
}

std::shared_ptr<SceneLoad> SceneManager::UnloadAsync(Scene& scene) {
  auto operation = std::make_shared<SceneLoad>();
  if (!scene.IsLoaded()) {
    Log::Warning("Scene '{}' is not loaded and can not be unloaded", scene.Name());
    return nullptr;
  }
  operation->scene = scene;
  Unload(scene);
  // The objects are marked at once, but the operation completes in the next AdvanceOperations,
  // which leaves the caller time to subscribe.
  pendingUnloads.push_back(operation);
  return operation;
}

std::shared_ptr<SceneLoad> SceneManager::UnloadAsync(std::string_view nameOrPath) {
  Scene* scene = FindByName(nameOrPath);
  if (!scene) scene = FindByPath(nameOrPath);
  if (!scene) {
    Log::Warning("Scene '{}' is not loaded and can not be unloaded", nameOrPath);
    return nullptr;
  }
  return UnloadAsync(*scene);
}

Scene& SceneManager::CreateScene(std::string name) {
  scenes.push_back(std::make_unique<Scene>(std::move(name), "", -1));
  Scene& scene = *scenes.back();
  scene.loaded = true;
  if (!activeScene) ChangeActive(&scene);
  return scene;
}

bool SceneManager::SetActiveScene(Scene& scene) {
  if (!scene.IsLoaded() || &scene == keptScene.get()) return false;
  ChangeActive(&scene);
  return true;
}

void SceneManager::ChangeActive(Scene* scene) {
  Scene* previous = activeScene.Get();
  if (previous == scene) return;
  // Assigned before the event, so handlers that ask for the active scene get the new one.
  activeScene = scene;
  activeChanged.Invoke(previous, scene);
}

Scene& SceneManager::CreationScene() {
  if (building) return *building;
  if (Scene* active = ActiveScene()) return *active;
  return CreateScene("Untitled");
}

int SceneManager::LoadedCount() const { return static_cast<int>(scenes.size()); }

Scene* SceneManager::LoadedAt(int index) const {
  return index >= 0 && index < LoadedCount() ? scenes[index].get() : nullptr;
}

Scene* SceneManager::FindByName(std::string_view name) const {
  for (const auto& scene : scenes) {
    if (scene->Name() == name) return scene.get();
  }
  return nullptr;
}

Scene* SceneManager::FindByPath(std::string_view path) const {
  for (const auto& scene : scenes) {
    // Scenes made at run time have an empty path, so an empty query must not match them.
    if (!path.empty() && scene->path() == path) return scene.get();
  }
  return nullptr;
}

Scene* SceneManager::FindByIndex(int buildIndex) const {
  for (const auto& scene : scenes) {
    if (scene->BuildIndex() == buildIndex) return scene.get();
  }
  return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
  std::vector<Scene*> loaded;
  for (const auto& scene : scenes) loaded.push_back(scene.get());
  return loaded;
}

void SceneManager::AdvanceOperations() {
  // The list is moved out first, so an unload requested by a completion handler goes into a fresh
  // list and completes on the next advance.
  auto unloads = std::move(pendingUnloads);
  pendingUnloads.clear();
  for (auto& operation : unloads) {
    operation->progress = 1;
    operation->done = true;
    operation->completed.Invoke(*operation);
  }

  // Every load climbs; they activate in the order requested, so one whose
  // activation is held holds those behind it.
  auto loads = std::move(pendingLoads);
  pendingLoads.clear();
  std::vector<PendingLoad> waiting;
  bool held = false;
  for (auto& load : loads) {
    SceneLoad& operation = *load.operation;
    bool ready = operation.progress >= HeldProgress;
    if (!ready) operation.progress = std::min(HeldProgress, operation.progress + ProgressPerFrame);
    // Once set, held stays set for the rest of the pass. If the first of two loads is at 0.9 with
    // activation not allowed, the second still climbs to 0.9 but waits behind it.
    held = held || !ready || !operation.activationAllowed;
    if (held) {
      waiting.push_back(load);
      continue;
    }
    Scene& scene = Build(load.buildIndex, load.additive);
    operation.scene = scene;
    operation.progress = 1;
    operation.done = true;
    operation.completed.Invoke(operation);
  }
  // Loads requested meanwhile queue behind those still waiting.
  waiting.insert(waiting.end(), pendingLoads.begin(), pendingLoads.end());
  pendingLoads = std::move(waiting);
}

// The scenes own their objects, so this must come after the world has finished with those objects.
// References to an unloaded scene turn empty here.
void SceneManager::FreeUnloadedScenes() { unloading.clear(); }

void SceneManager::UnloadEverything() {
  std::vector<std::unique_ptr<Scene>> all;
  for (auto& scene : scenes) all.push_back(std::move(scene));
  for (auto& scene : unloading) all.push_back(std::move(scene));
  all.push_back(std::move(keptScene));
  scenes.clear();
  unloading.clear();
  // Loads still queued are dropped without their completion being raised.
  pendingLoads.clear();
  // All scenes, the kept one included, stay allocated in one list while the world tears down their
  // objects, and are freed only afterwards. keptScene is null from here on, so KeptScene must not
  // be called again.
  Game::Current().Objects().DestroyEverything(all);
  all.clear();
}

}  // namespace Vessik::Engine
