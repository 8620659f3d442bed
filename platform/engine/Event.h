#pragma once
// Multicast events. Every subscription names its owner, and Subscribe
// returns a Connection that disconnects when it is dropped: a handler is
// skipped from the moment its owner reads as destroyed (a component at once on
// Destroy, not when it is freed at the end of the frame), and a listener that
// keeps its connections as fields stops hearing when it goes. Invocation runs
// over a snapshot of the listeners and skips any removed meanwhile; a listener
// added during invocation hears the next one. An exception escaping a handler
// is logged as an error and the others still run. Moving an event keeps its
// listeners; a copy starts with none (code-added listeners are never copied).
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Guard.h"
#include "platform/engine/Object.h"

namespace Vessik::Engine {

namespace Detail {
class EventCoreBase {
 public:
  virtual ~EventCoreBase() = default;
  virtual void Disconnect(std::uint64_t id) = 0;
};
}  // namespace Detail

// A handle on one subscription. Copying gives an empty connection (a copied
// listener subscribes anew); moving hands the subscription over.
class [[nodiscard]] Connection {
 public:
  Connection() = default;
  Connection(std::weak_ptr<Detail::EventCoreBase> core, std::uint64_t id) : core(std::move(core)), id(id) {}
  Connection(const Connection&) {}
  Connection& operator=(const Connection& other) {
    if (this != &other) Disconnect();
    return *this;
  }
  Connection(Connection&& other) noexcept : core(std::move(other.core)), id(other.id) { other.id = 0; }
  Connection& operator=(Connection&& other) noexcept {
    if (this != &other) {
      Disconnect();
      core = std::move(other.core);
      id = other.id;
      other.id = 0;
    }
    return *this;
  }
  ~Connection() { Disconnect(); }

  void Disconnect() {
    if (auto live = core.lock(); live && id != 0) live->Disconnect(id);
    core.reset();
    id = 0;
  }
  bool IsConnected() const { return id != 0 && !core.expired(); }

 private:
  std::weak_ptr<Detail::EventCoreBase> core;
  std::uint64_t id = 0;
};

template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }
  Event(Event&& other) noexcept : core(std::exchange(other.core, std::make_shared<Core>())) {}
  Event& operator=(Event&& other) noexcept {
    if (this != &other) core = std::exchange(other.core, std::make_shared<Core>());
    return *this;
  }

  // The handler is skipped once `owner` reads as destroyed, even before its
  // deferred destroy has run.
  Connection Subscribe(const Object& owner, Handler handler) { return Add(std::move(handler), owner.Token()); }

  void Invoke(Args... args) const {
    auto snapshot = core->slots;
    for (const auto& slot : snapshot) {
      if (!slot->connected || !slot->owner->alive) continue;
      Guarded("event handler", [&] { slot->handler(args...); });
    }
  }
  void operator()(Args... args) const { Invoke(args...); }

  std::size_t ListenerCount() const { return core->slots.size() - core->disconnected; }
  void Clear() {
    for (auto& slot : core->slots) slot->connected = false;
    core->slots.clear();
    core->disconnected = 0;
  }

 private:
  struct Slot {
    std::uint64_t id;
    Handler handler;
    std::shared_ptr<const LifeToken> owner;
    bool connected = true;
  };
  // Slots stay in order of id; a disconnected one is dropped once they make
  // up half, so ending many connections costs each of them little.
  struct Core : Detail::EventCoreBase {
    std::vector<std::shared_ptr<Slot>> slots;
    std::size_t disconnected = 0;
    std::uint64_t nextId = 1;
    void Disconnect(std::uint64_t id) override {
      auto it = std::lower_bound(slots.begin(), slots.end(), id, [](const auto& slot, std::uint64_t v) { return slot->id < v; });
      if (it == slots.end() || (*it)->id != id || !(*it)->connected) return;
      (*it)->connected = false;
      if (++disconnected * 2 < slots.size()) return;
      std::erase_if(slots, [](const auto& slot) { return !slot->connected; });
      disconnected = 0;
    }
  };

  Connection Add(Handler handler, std::shared_ptr<const LifeToken> owner) {
    auto slot = std::make_shared<Slot>(Slot{core->nextId++, std::move(handler), std::move(owner)});
    core->slots.push_back(slot);
    return Connection(core, slot->id);
  }

  std::shared_ptr<Core> core = std::make_shared<Core>();
};

}  // namespace Vessik::Engine
