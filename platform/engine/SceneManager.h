#pragma once
// The scene table and the loaded scenes.
// - A load builds the scene with its builder under a wake hold, then wakes the
//   new objects, marks the scene loaded and raises sceneLoaded (a single load
//   has made it the active scene by then; an additive load leaves the active
//   scene alone).
// - A single load first unloads every loaded scene (not the one kept for
//   DontDestroyOnLoad).
// - An asynchronous load advances after the end of each frame: its progress
//   climbs to 0.9 and stays there while allowSceneActivation is false; once
//   allowed, the next advance activates it (progress 1, isDone, completed).
// - An unload marks the scene's objects destroyed at once; they go at the end
//   of the frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Scene.h"

namespace Vessik::Engine {

enum class LoadSceneMode { Single, Additive };

struct SceneDefinition {
  std::string name;
  std::string path;
  std::function<void(Scene&)> build;  // makes the scene's objects and sets their authored fields
};

class AsyncOperation {
 public:
  float progress = 0;
  bool isDone = false;
  bool allowSceneActivation = true;
  Event<AsyncOperation&> completed;
  ObjectRef<Scene> scene;  // set once the scene exists

  // Hears `completed`, or runs at once when the operation is already done.
  Connection OnCompleted(const Object& owner, std::function<void(AsyncOperation&)> handler) {
    if (isDone) {
      handler(*this);
      return {};
    }
    return completed.Subscribe(owner, std::move(handler));
  }
};

class SceneManager {
 public:
  SceneManager();
  ~SceneManager();

  void SetBuildScenes(std::vector<SceneDefinition> table);
  int sceneCountInBuildSettings() const { return static_cast<int>(table.size()); }
  // Path and name of a build index; empty for an index outside the table.
  std::string GetScenePathByBuildIndex(int buildIndex) const;
  std::string GetSceneNameByBuildIndex(int buildIndex) const;
  // Build index of a scene name or path, or -1.
  int GetBuildIndex(std::string_view nameOrPath) const;

  Scene* LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  Scene* LoadScene(std::string_view nameOrPath, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view nameOrPath, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene& scene);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view nameOrPath);
  // An empty scene made at run time (not from the table).
  Scene& CreateScene(std::string name);

  Scene* GetActiveScene() const { return activeScene.Get(); }
  bool SetActiveScene(Scene& scene);
  // The active scene, or a new empty one when none is loaded.
  Scene& ActiveOrDefaultScene();
  Scene& DontDestroyOnLoadScene() { return *keptScene; }

  int sceneCount() const;
  Scene* GetSceneAt(int index) const;
  Scene* GetSceneByName(std::string_view name) const;
  Scene* GetSceneByPath(std::string_view path) const;
  Scene* GetSceneByBuildIndex(int buildIndex) const;
  std::vector<Scene*> LoadedScenes() const;

  Event<Scene&, LoadSceneMode> sceneLoaded;
  Event<Scene&> sceneUnloaded;
  Event<Scene*, Scene*> activeSceneChanged;

  // Frame loop: advance asynchronous operations, then free unloaded scenes.
  void AdvanceOperations();
  void FreeUnloadedScenes();
  void UnloadEverything();

 private:
  struct PendingLoad {
    int buildIndex;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> operation;
  };

  Scene& Build(int buildIndex, LoadSceneMode mode);
  void Unload(Scene& scene);
  void ChangeActive(Scene* scene);

  std::vector<SceneDefinition> table;
  std::vector<std::unique_ptr<Scene>> scenes;    // loaded, in load order
  std::vector<std::unique_ptr<Scene>> unloaded;  // waiting for their objects to go
  std::unique_ptr<Scene> keptScene;
  ObjectRef<Scene> activeScene;
  std::vector<PendingLoad> pendingLoads;
  std::vector<std::shared_ptr<AsyncOperation>> pendingUnloads;
};

}  // namespace Vessik::Engine
