#pragma once
// Lifecycle of a component (the engine calls these; none is called twice):
//   OnWake       once, when its object is first active in the hierarchy. Objects a
//                scene builder makes are woken after the builder returns, object
//                by object in creation order; at run time Add and Instantiate
//                wake at once.
//   OnEnabled    right after OnWake, and whenever it or its object is enabled again.
//   OnStart      once, before its first OnFrame (at the next frame phase).
//   OnPhysicsStep, OnFrame, OnLateFrame  every frame while enabled and active; see Game.h.
//   OnDisabled   when it or its object is disabled, and before OnDestroyed.
//   OnDestroyed  at the end of the frame in which it or its object was destroyed
//                (for the scenes a single load replaces: before the new scene wakes).
// A component that never woke hears neither OnDisabled nor OnDestroyed. A
// coroutine does not start on an inactive object, and deactivating its object
// stops it; destroying the component ends its coroutines and delayed calls at
// once (it reads as destroyed at once), but not a delayed Destroy of it. An
// exception escaping a hook is logged as an error and the frame goes on.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Coroutine.h"
#include "platform/engine/Object.h"
#include "platform/engine/TaskScheduler.h"
#include "platform/engine/Time.h"

namespace Vessik::Engine {

class SceneObject;
class Transform;
class World;

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  virtual void OnWake() {}
  virtual void OnEnabled() {}
  virtual void OnStart() {}
  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnDisabled() {}
  virtual void OnDestroyed() {}
  virtual void OnFocusChanged(bool hasFocus) {}
  virtual void OnPauseChanged(bool paused) {}
  virtual void OnQuitting() {}

  SceneObject& Owner() const { return *owner; }
  Transform& transform() const;
  const std::string& Name() const;

  bool IsEnabled() const { return isEnabled; }
  void SetEnabled(bool enable);
  bool IsEnabledAndActive() const;

  // Runs at once up to its first wait; on an inactive or destroyed object it
  // does not start (and returns 0).
  TaskId StartTask(Coroutine routine);
  void StopTask(TaskId id);
  void StopTasks();

  // Delayed and repeating calls; cancelled with the component.
  TaskId After(float seconds, std::function<void()> call, TimeBase base = TimeBase::Game);
  TaskId Every(float delaySeconds, float repeatSeconds, std::function<void()> call, TimeBase base = TimeBase::Game);
  void CancelCalls();
  void CancelCall(TaskId id);

  // Copies this component for Instantiate; set by Add for copyable types.
  std::unique_ptr<Component> Copy() const;
  bool IsCopyable() const { return static_cast<bool>(cloner); }

 private:
  friend class SceneObject;
  friend class World;

  SceneObject* owner = nullptr;
  bool isEnabled = true;
  bool awoken = false;
  bool started = false;
  bool enableHooked = false;
  std::size_t liveIndex = 0;  // place in the world's update order
  std::function<std::unique_ptr<Component>(const Component&)> cloner;
};

}  // namespace Vessik::Engine
