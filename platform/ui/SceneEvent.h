#pragma once
// An event with two kinds of listeners: scene-bound ones, wired by a scene
// builder to a target object, and ones added by code. Invoking runs the
// scene-bound listeners first, then the code-added ones, each kind in the
// order added, over a snapshot; a listener whose target or owner reads as
// destroyed, or that was removed meanwhile, is skipped. RemoveAllListeners
// removes only the code-added ones. A copy (Instantiate copying a button)
// keeps the scene-bound listeners, each aimed at the copy's own object where
// its target lies in the copied hierarchy and at the same object otherwise;
// code-added listeners are never copied. Moving keeps every listener. An
// exception escaping a listener is logged and the others still run.
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/engine/Guard.h"
#include "platform/engine/ObjectRef.h"

namespace Vessik::Engine::Widgets {

template <typename... Args>
class SceneEvent {
 public:
  using Handler = std::function<void(Args...)>;

  SceneEvent() = default;
  SceneEvent(const SceneEvent& other) { CopySceneListeners(other); }
  SceneEvent& operator=(const SceneEvent& other) {
    if (this != &other) {
      persistent.clear();
      added.clear();
      CopySceneListeners(other);
    }
    return *this;
  }
  SceneEvent(SceneEvent&&) noexcept = default;
  SceneEvent& operator=(SceneEvent&&) noexcept = default;

  // `call` runs on `target`, the object the builder wired the event to.
  template <typename T>
  void AddSceneListener(T& target, std::type_identity_t<std::function<void(T&, Args...)>> call) {
    persistent.push_back(std::make_shared<SceneListener>(SceneListener{
        ObjectRef<Object>(&target), [call = std::move(call)](Object& on, Args... args) {
          call(dynamic_cast<T&>(on), args...);
        }}));
  }
  void AddListener(const Object& owner, Handler handler) {
    added.push_back(std::make_shared<Listener>(Listener{owner.Token(), std::move(handler)}));
  }
  void RemoveAllListeners() {
    for (auto& listener : added) listener->removed = true;
    added.clear();
  }

  void Invoke(Args... args) const {
    auto scene = persistent;
    auto code = added;
    for (const auto& listener : scene) {
      if (Object* target = listener->target.Get()) {
        Guarded("event listener", [&] { listener->call(*target, args...); });
      }
    }
    for (const auto& listener : code) {
      if (listener->removed || !listener->owner->alive) continue;
      Guarded("event listener", [&] { listener->handler(args...); });
    }
  }

  std::size_t SceneListenerCount() const { return persistent.size(); }
  std::size_t ListenerCount() const { return added.size(); }

 private:
  struct SceneListener {
    ObjectRef<Object> target;
    std::function<void(Object&, Args...)> call;
  };
  struct Listener {
    std::shared_ptr<const LifeToken> owner;
    Handler handler;
    bool removed = false;
  };

  // Each copied listener is a new record, so its target is remapped on its own.
  void CopySceneListeners(const SceneEvent& other) {
    for (const auto& listener : other.persistent) persistent.push_back(std::make_shared<SceneListener>(*listener));
  }

  std::vector<std::shared_ptr<SceneListener>> persistent;
  std::vector<std::shared_ptr<Listener>> added;
};

}  // namespace Vessik::Engine::Widgets
