#pragma once
// The live objects of a game: the update order of components, waking,
// deferred destroys and templates. Structural changes during a pass are
// recorded and applied at known points, never mid-loop.
#include <memory>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/ObjectRef.h"

namespace Vessik::Engine {

class Scene;

class World {
 public:
  World() = default;
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // While held, new objects and components wait to be woken until the
  // outermost hold ends; scene builders run under one.
  class WakeHold {
   public:
    explicit WakeHold(World& world) : world(world) { ++world.wakeHolds; }
    ~WakeHold() { world.ReleaseWakeHold(); }
    WakeHold(const WakeHold&) = delete;
    WakeHold& operator=(const WakeHold&) = delete;

   private:
    World& world;
  };

  // Frame phases.
  void RunPhysicsStepHooks();
  void RunStartAndFrame();
  void RunLateFrame();
  void RunDestroys();
  void BroadcastFocus(bool hasFocus);
  void BroadcastPause(bool paused);
  void BroadcastQuit();

  // Used by SceneObject, Component, Transform and the scene manager.
  void OnAttached(Component& component);
  void OnActivated(SceneObject& object);
  void OnDeactivated(SceneObject& object);
  void EnableComponent(Component& component);
  void DisableComponent(Component& component);
  void MarkDestroyed(SceneObject& object);
  void MarkDestroyed(Component& component);
  void MoveToScene(SceneObject& root, Scene& scene);
  SceneObject& AddTemplate(std::unique_ptr<SceneObject> object);
  long NextSequence() { return ++sequence; }
  // Removes every object of the game at once (the game is ending).
  void DestroyEverything(std::vector<std::unique_ptr<Scene>>& scenes);

  std::size_t LiveComponentCount() const;
  // Template objects held, their children included.
  std::size_t TemplateCount() const { return templates.size(); }

 private:
  template <typename F>
  void Broadcast(const char* hook, F&& call);
  void ReleaseWakeHold();
  void Wake(Component& component);
  void CallOnDisable(Component& component);
  void FinishDestroy(SceneObject& object);
  void FinishDestroy(Component& component);
  void Compact();

  std::vector<Component*> live;  // update order; null where destroyed, compacted at the end of the frame
  std::vector<ObjectRef<Component>> waiting;  // made under a wake hold
  // Marked objects and components in marking order. Plain pointers: a marked
  // one is never marked again, and only its own FinishDestroy frees it.
  struct Doomed {
    SceneObject* object = nullptr;
    Component* component = nullptr;
  };
  std::vector<Doomed> doomed;
  std::vector<std::unique_ptr<SceneObject>> templates;
  int wakeHolds = 0;
  long sequence = 0;
  bool compactNeeded = false;
};

}  // namespace Vessik::Engine
