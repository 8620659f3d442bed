#pragma once
// An event with two kinds of listeners: persistent ones, bound by a scene
// builder, and ones added by code. Invoking runs the persistent listeners
// first, then the code-added ones, each kind in the order added, over a
// snapshot; a listener whose owner reads as destroyed, or that was removed
// meanwhile, is skipped. RemoveAllListeners removes only the code-added ones. A copy (a copied
// component) starts with no listeners. An exception escaping a listener is
// logged and the others still run.
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Guard.h"
#include "platform/engine/Object.h"

namespace Vessik::Engine::Widgets {

template <typename... Args>
class SceneEvent {
 public:
  using Handler = std::function<void(Args...)>;

  SceneEvent() = default;
  SceneEvent(const SceneEvent&) {}
  SceneEvent& operator=(const SceneEvent&) { return *this; }

  void AddSceneListener(const Object& owner, Handler handler) {
    persistent.push_back(std::make_shared<Listener>(Listener{owner.Token(), std::move(handler)}));
  }
  void AddListener(const Object& owner, Handler handler) {
    added.push_back(std::make_shared<Listener>(Listener{owner.Token(), std::move(handler)}));
  }
  void RemoveAllListeners() {
    for (auto& listener : added) listener->removed = true;
    added.clear();
  }

  void Invoke(Args... args) const {
    auto listeners = persistent;
    listeners.insert(listeners.end(), added.begin(), added.end());
    for (const auto& listener : listeners) {
      if (listener->removed || !listener->owner->alive) continue;
      Guarded("event listener", [&] { listener->handler(args...); });
    }
  }

  std::size_t SceneListenerCount() const { return persistent.size(); }
  std::size_t ListenerCount() const { return added.size(); }

 private:
  struct Listener {
    std::shared_ptr<const LifeToken> owner;
    Handler handler;
    bool removed = false;
  };
  std::vector<std::shared_ptr<Listener>> persistent;
  std::vector<std::shared_ptr<Listener>> added;
};

}  // namespace Vessik::Engine::Widgets
