#pragma once
// The run's named templates, shared by every scene and named by data assets
// (TemplateRef). Each is defined once, before the assets load: a name and the
// function that fills the empty template (components, children). It is made
// the first time it is asked for and kept until the run ends; it belongs to no
// scene, so copies of it can be made in any scene at any time.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"

namespace Vessik::Engine {

class World;

class TemplateLibrary {
 public:
  explicit TemplateLibrary(World& world) : world(world) {}

  void Define(std::string name, std::function<void(SceneObject&)> make);
  bool IsDefined(std::string_view name) const { return entries.contains(name); }
  // The template, made on first use; null (and logged) when `name` is not
  // defined or its making threw.
  SceneObject* Find(std::string_view name);

 private:
  struct Entry {
    std::function<void(SceneObject&)> make;
    ObjectRef<SceneObject> made;
    bool broken = false;  // its making threw; not tried again
  };

  World& world;
  std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace Vessik::Engine
