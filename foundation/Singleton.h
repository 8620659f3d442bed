#pragma once
// Base of the game's managers: one registered Instance per manager type T.
// The first to wake registers; a later one logs a warning and its whole
// object is destroyed at the end of the frame. A manager unregisters when it
// is destroyed; one whose object reads as destroyed counts as absent at once.
// Subclasses extending OnWake call the base first; those extending OnDestroyed
// call it last.
#include <typeindex>

#include "platform/engine/Component.h"
#include "platform/engine/Game.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeName.h"

namespace Vessik::Core {

template <typename T>
class Singleton : public Engine::Component {
 public:
  void OnWake() override {
    auto& registered = Slot();
    if (registered) {
      Engine::Log::Warning("Trying to create a second instance of {0}", FullName());
      Engine::Destroy(Owner());
      return;
    }
    registered = Engine::ObjectRef<Engine::Component>(this);
  }

  void OnDestroyed() override {
    if (!Engine::Game::HasCurrent()) return;
    auto& registered = Slot();
    if (registered.Get() == this) registered.Reset();
  }

  // The registered live manager, or null.
  static T* Instance() {
    if (!Engine::Game::HasCurrent()) return nullptr;
    return static_cast<T*>(Slot().Get());
  }
  static bool InstanceExists() { return Instance() != nullptr; }
  static bool TryGetInstance(T*& result) {
    result = Instance();
    return result != nullptr;
  }

  // The type's full name as the game writes it ("Vessik.Economy.LifeManager").
  static std::string FullName() {
    std::string name = Engine::TypeName<T>();
    std::string dotted;
    for (std::size_t i = 0; i < name.size(); ++i) {
      bool scope = name.compare(i, 2, "::") == 0;
      dotted += scope ? '.' : name[i];
      if (scope) ++i;
    }
    return dotted;
  }

 private:
  static Engine::ObjectRef<Engine::Component>& Slot() {
    return Engine::Game::Current().Singletons()[std::type_index(typeid(T))];
  }
};

}  // namespace Vessik::Core
