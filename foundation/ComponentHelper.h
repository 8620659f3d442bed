#pragma once
// Components on the direct children of an object that carry a tag.
#include <string_view>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace Vessik::Core {

struct ComponentHelper {
  // The T on the first direct child tagged `tag`, or null (also when that child has none).
  template <typename T>
  static T* FindComponentInChildWithTag(const Engine::SceneObject& parent, std::string_view tag) {
    for (auto* child : parent.transform().Children()) {
      if (child->Owner().HasTag(tag)) return child->Owner().template Get<T>();
    }
    return nullptr;
  }

  // One entry per direct child tagged `tag`: its T, or null where it has none.
  template <typename T>
  static std::vector<T*> FindComponentsInChildWithTag(const Engine::SceneObject& parent, std::string_view tag) {
    std::vector<T*> found;
    for (auto* child : parent.transform().Children()) {
      if (child->Owner().HasTag(tag)) found.push_back(child->Owner().template Get<T>());
    }
    return found;
  }
};

}  // namespace Vessik::Core
