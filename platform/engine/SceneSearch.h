#pragma once
// Finding objects and components across the loaded scenes: scenes in load
// order, then the scene kept across loads; each scene's objects in the order
// they joined it. Only live objects active in the hierarchy are found, and
// never templates. Each search walks every object, so look things up when
// waking, not every frame.
#include <functional>
#include <string_view>
#include <vector>

#include "platform/engine/SceneObject.h"

namespace Vessik::Engine {

SceneObject* FindTagged(std::string_view tag);
std::vector<SceneObject*> FindAllTagged(std::string_view tag);
SceneObject* FindNamed(std::string_view name);

// Calls `visit` on every object found, in search order, until it returns
// false. Objects made meanwhile are visited too.
void VisitObjects(bool includeInactive, const std::function<bool(SceneObject&)>& visit);

// Components of type T, enabled or not; with includeInactive also those of
// inactive objects.
template <typename T>
std::vector<T*> FindAllOfType(bool includeInactive = false) {
  std::vector<T*> found;
  VisitObjects(includeInactive, [&](SceneObject& object) {
    for (T* component : object.GetAll<T>()) found.push_back(component);
    return true;
  });
  return found;
}

template <typename T>
T* FindOfType(bool includeInactive = false) {
  T* found = nullptr;
  VisitObjects(includeInactive, [&](SceneObject& object) {
    found = object.Get<T>();
    return found == nullptr;
  });
  return found;
}

}  // namespace Vessik::Engine
