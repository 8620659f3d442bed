#pragma once
// The live objects of a game: the update order of components, waking,
// deferred destroys and templates. Structural changes during a pass are
// recorded and applied at known points, never mid-loop. Its operations are
// the engine's own: game code reaches them through SceneObject, Component,
// Destroy and Instantiate.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"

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

  std::size_t LiveComponentCount() const;
  // How many objects were destroyed so far: a reader that keeps objects can
  // look for dead ones only when it grew.
  std::uint64_t ObjectsDestroyed() const { return objectsDestroyed; }
  // Template objects held, their children included.
  std::size_t TemplateCount() const { return templates.size(); }

 private:
  friend class Game;
  friend class Scene;
  friend class SceneManager;
  friend class SceneObject;
  friend class Component;
  friend class Transform;
  friend class TemplateLibrary;
  friend void Destroy(SceneObject& object, float delaySeconds);
  friend void Destroy(Component& component, float delaySeconds);
  friend void MoveToScene(SceneObject& root, Scene& scene);

  // Frame phases.
  void RunPhysicsStepHooks();
  void RunStartAndFrame();
  void RunLateFrame();
  // End of frame: OnDisabled and OnDestroyed of everything destroyed, then
  // frees it all at once.
  void RunDestroys();
  // The destroy hooks of `scene`'s objects now (a single load tears the old
  // scene down before the new one wakes); they are freed at the end of the frame.
  void RunDestroyHooks(const Scene& scene);
  void BroadcastFocus(bool hasFocus);
  void BroadcastPause(bool paused);
  void BroadcastQuit();

  void OnAttached(Component& component);
  void OnActivated(SceneObject& object);
  void OnDeactivated(SceneObject& object);
  void EnableComponent(Component& component);
  void DisableComponent(Component& component);
  void MarkDestroyed(SceneObject& object);
  void MarkDestroyed(Component& component);
  // After `delaySeconds` of game time unless it is gone by then; cancelling
  // the target's own delayed calls leaves it standing.
  void DestroyLater(SceneObject& object, float delaySeconds);
  void DestroyLater(Component& component, float delaySeconds);
  void MoveToScene(SceneObject& root, Scene& scene);
  SceneObject& AddTemplate(std::unique_ptr<SceneObject> object);
  long NextSequence() { return ++sequence; }
  // Removes every object of the game at once (the game is ending).
  void DestroyEverything(std::vector<std::unique_ptr<Scene>>& scenes);

  struct Doomed {
    SceneObject* object = nullptr;
    Component* component = nullptr;
    bool hooked = false;  // OnDisabled and OnDestroyed have run
  };
  template <typename F>
  void Broadcast(const char* hook, F&& call);
  void ReleaseWakeHold();
  void Wake(Component& component);
  void CallOnDisable(Component& component);
  void RunHooks(Doomed& entry);
  void FreeDoomed();
  void Compact();
  // Into the update lists its type joins, at their ends; out of all of them.
  void Enlist(Component& component);
  void Delist(Component& component);
  void Delist(Component& component, Component::UpdateList list);
  std::vector<Component*>& List(Component::UpdateList list) { return lists[list]; }

  // Each in update order (the order components were added), null where one
  // left, compacted at the end of the frame. A phase visits only its own
  // list and still checks each member can run, as one may be disabled.
  std::array<std::vector<Component*>, Component::UpdateListCount> lists;
  std::vector<ObjectRef<Component>> waiting;  // made under a wake hold
  // Marked objects and components in marking order. Plain pointers: a marked
  // one is never marked again, and only FreeDoomed frees it.
  std::vector<Doomed> doomed;
  std::vector<std::unique_ptr<SceneObject>> templates;
  int wakeHolds = 0;
  long sequence = 0;
  std::uint64_t objectsDestroyed = 0;
  bool compactNeeded = false;
};

}  // namespace Vessik::Engine
