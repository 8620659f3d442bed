#pragma once
// Lifecycle of a component (the engine calls these; none is called twice):
//   Awake      once, when its object is first active in the hierarchy. Objects a
//              scene builder makes are woken after the builder returns, object
//              by object in creation order; at run time AddComponent and
//              Instantiate wake at once.
//   OnEnable   right after Awake, and whenever it or its object is enabled again.
//   Start      once, before its first Update (at the next Update phase).
//   FixedUpdate, Update, LateUpdate  every frame while enabled and active; see Game.h.
//   OnDisable  when it or its object is disabled, and before OnDestroy.
//   OnDestroy  at the end of the frame in which it or its object was destroyed.
// Disabling its object stops its coroutines; destroying it ends its coroutines
// and delayed calls at once (it reads as destroyed at once). An exception
// escaping a hook is logged as an error and the frame goes on.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Coroutine.h"
#include "platform/engine/Object.h"
#include "platform/engine/TaskScheduler.h"
#include "platform/engine/Time.h"

namespace Vessik::Engine {

class GameObject;
class Transform;
class World;

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool hasFocus) {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationQuit() {}

  GameObject& gameObject() const { return *owner; }
  Transform& transform() const;
  const std::string& name() const;

  bool enabled() const { return isEnabled; }
  void SetEnabled(bool enable);
  bool isActiveAndEnabled() const;

  TaskId StartCoroutine(Coroutine routine);
  void StopCoroutine(TaskId id);
  void StopAllCoroutines();

  // Delayed and repeating calls; cancelled with the component.
  TaskId Invoke(std::function<void()> call, float delaySeconds, TimeBase base = TimeBase::Game);
  TaskId InvokeRepeating(std::function<void()> call, float delaySeconds, float repeatSeconds,
                         TimeBase base = TimeBase::Game);
  void CancelInvoke();
  void CancelInvoke(TaskId id);

  // Copies this component for Instantiate; set by AddComponent for copyable types.
  std::unique_ptr<Component> Clone() const;

 private:
  friend class GameObject;
  friend class World;

  GameObject* owner = nullptr;
  bool isEnabled = true;
  bool awoken = false;
  bool started = false;
  bool enableHooked = false;
  std::size_t liveIndex = 0;  // place in the world's update order
  std::function<std::unique_ptr<Component>(const Component&)> cloner;
};

}  // namespace Vessik::Engine
