#pragma once
// The scene table and the loaded scenes.
// - A load builds the scene with its builder under a wake hold, then wakes the
//   new objects, marks the scene loaded and raises loaded (a single load
//   has made it the active scene by then; an additive load leaves the active
//   scene alone). Root objects and templates made while a scene is built or
//   woken belong to that scene, whichever scene is active; made at any other
//   time they belong to the active scene (see CreationScene).
// - A single load first unloads every loaded scene (not the one kept for
//   KeepAcrossLoads).
// - An asynchronous load advances after the end of each frame: its progress
//   climbs to 0.9 and stays there while activationAllowed is false; once
//   allowed, the next advance activates it (progress 1, done, completed).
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


struct SceneDefinition {
  std::string name;
  std::string path;
  std::function<void(Scene&)> build;  // makes the scene's objects and sets their authored fields
};

class SceneLoad {
 public:
  float progress = 0;
  bool done = false;
  bool activationAllowed = true;
  Event<SceneLoad&> completed;
  ObjectRef<Scene> scene;  // set once the scene exists

  // Hears `completed`, or runs at once when the operation is already done;
  // either way not once `owner` reads as destroyed, and an exception escaping
  // the handler is logged.
  Connection OnCompleted(const Object& owner, std::function<void(SceneLoad&)> handler);
};

class SceneManager {
 public:
  SceneManager();
  ~SceneManager();

  void SetTable(std::vector<SceneDefinition> table);
  int TableSize() const { return static_cast<int>(table.size()); }
  // Path and name of a build index; empty for an index outside the table.
  std::string PathOf(int buildIndex) const;
  std::string NameOf(int buildIndex) const;
  // Build index of a scene name or path, or -1.
  int IndexOf(std::string_view nameOrPath) const;

  Scene* Load(int buildIndex, bool additive = false);
  Scene* Load(std::string_view nameOrPath, bool additive = false);
  std::shared_ptr<SceneLoad> LoadAsync(int buildIndex, bool additive = false);
  std::shared_ptr<SceneLoad> LoadAsync(std::string_view nameOrPath, bool additive = false);
  std::shared_ptr<SceneLoad> UnloadAsync(Scene& scene);
  std::shared_ptr<SceneLoad> UnloadAsync(std::string_view nameOrPath);
  // An empty scene made at run time (not from the table).
  Scene& CreateScene(std::string name);

  Scene* ActiveScene() const { return activeScene.Get(); }
  bool SetActiveScene(Scene& scene);
  // Where new root objects and templates go: the scene being built or woken,
  // else the active scene, else a new empty one.
  Scene& CreationScene();
  Scene& KeptScene() { return *keptScene; }

  int LoadedCount() const;
  Scene* LoadedAt(int index) const;
  Scene* FindByName(std::string_view name) const;
  Scene* FindByPath(std::string_view path) const;
  Scene* FindByIndex(int buildIndex) const;
  std::vector<Scene*> LoadedScenes() const;

  Event<Scene&, bool> loaded;
  Event<Scene&> unloaded;
  Event<Scene*, Scene*> activeChanged;

  // Frame loop: advance asynchronous operations, then free unloaded scenes.
  void AdvanceOperations();
  void FreeUnloadedScenes();
  void UnloadEverything();

 private:
  struct PendingLoad {
    int buildIndex;
    bool additive;
    std::shared_ptr<SceneLoad> operation;
  };

  Scene& Build(int buildIndex, bool additive);
  void Unload(Scene& scene);
  void ChangeActive(Scene* scene);

  std::vector<SceneDefinition> table;
  std::vector<std::unique_ptr<Scene>> scenes;    // loaded, in load order
  std::vector<std::unique_ptr<Scene>> unloading;  // waiting for their objects to go
  std::unique_ptr<Scene> keptScene;
  ObjectRef<Scene> activeScene;
  Scene* building = nullptr;  // while its builder runs and its objects wake
  std::vector<PendingLoad> pendingLoads;
  std::vector<std::shared_ptr<SceneLoad>> pendingUnloads;
};

}  // namespace Vessik::Engine
