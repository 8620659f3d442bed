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
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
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

  // The world's update lists (see World): every live component, those yet to
  // start, and, for each frame phase, those whose type has that hook.
  enum UpdateList : std::size_t { LiveList, UnstartedList, PhysicsStepList, FrameList, LateFrameList, UpdateListCount };
  using ListSet = std::uint8_t;
  static constexpr ListSet AllLists = (1 << UpdateListCount) - 1;
  static constexpr ListSet NoPhaseLists = (1 << LiveList) | (1 << UnstartedList);
  // Whether T has a hook of its own: the name then is not Component's (or can
  // not be named from here, which only a declaration below Component makes).
  using Hook = void (Component::*)();
  template <typename T>
  static constexpr bool OwnPhysicsStep = !requires { { &T::OnPhysicsStep } -> std::same_as<Hook>; };
  template <typename T>
  static constexpr bool OwnFrame = !requires { { &T::OnFrame } -> std::same_as<Hook>; };
  template <typename T>
  static constexpr bool OwnLateFrame = !requires { { &T::OnLateFrame } -> std::same_as<Hook>; };
  // The lists a component of type T joins.
  template <typename T>
  static constexpr ListSet ListsOf() {
    return NoPhaseLists | (OwnPhysicsStep<T> ? 1 << PhysicsStepList : 0) | (OwnFrame<T> ? 1 << FrameList : 0) |
           (OwnLateFrame<T> ? 1 << LateFrameList : 0);
  }

  SceneObject* owner = nullptr;
  bool isEnabled = true;
  bool awoken = false;
  bool started = false;
  bool enableHooked = false;
  ListSet lists = AllLists;  // set by Add for its type; one made otherwise is visited by every phase
  std::array<std::size_t, UpdateListCount> listIndex{};  // its place in each list it joined
  std::function<std::unique_ptr<Component>(const Component&)> cloner;
};

}  // namespace Vessik::Engine
