#pragma once
// Base of everything the game can hold a reference to or that listens to
// events: scene objects, components, scenes, data assets and the platform
// modules. Each object carries a life token that turns false the moment it is
// destroyed (destroy itself may be deferred), so ObjectRef, events and tasks
// can tell a dead object without touching it.
#include <memory>

namespace Vessik::Engine {

struct LifeToken {
  bool alive = true;
};

class Object {
 public:
  Object() = default;
  Object(const Object&) {}  // a copy is a new object with its own life
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { token->alive = false; }

  bool IsAlive() const { return token->alive; }
  const std::shared_ptr<LifeToken>& Token() const { return token; }

 protected:
  void MarkDestroyed() { token->alive = false; }

 private:
  std::shared_ptr<LifeToken> token = std::make_shared<LifeToken>();
};

}  // namespace Vessik::Engine
