#pragma once
// Base of the game's managers: one registered Instance per manager type T.
// The first to wake registers; a later one logs a warning and its whole
// object is destroyed at the end of the frame. The registration is a
// reference that reads empty once the manager or its object is destroyed, so
// a destroyed manager counts as absent at once and the next to wake takes its
// place. Subclasses extending OnWake call the base first.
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
