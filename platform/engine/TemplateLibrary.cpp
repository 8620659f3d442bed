/*
 * Keeps one entry per template name and builds its object in the world at the first Find. Later
 * calls return that same object.
 */
#include "platform/engine/TemplateLibrary.h"

#include "platform/engine/Guard.h"
#include "platform/engine/World.h"

namespace Vessik::Engine {

void TemplateLibrary::Define(std::string name, std::function<void(SceneObject&)> make) {
  if (entries.contains(name)) {
    Log::Error("Template '{}' is defined twice; the first definition stays", name);
    return;
  }
  entries[std::move(name)].make = std::move(make);
}

SceneObject* TemplateLibrary::Find(std::string_view name) {
  auto it = entries.find(name);
  if (it == entries.end()) {
    Log::Error("No template named '{}' is defined", name);
    return nullptr;
  }
  Entry& entry = it->second;
  if (entry.made || entry.broken) return entry.made.Get();
  SceneObject& made = world.AddTemplate(std::make_unique<SceneObject>(it->first, nullptr, nullptr));
  // A maker that throws leaves a half-filled object, which is destroyed; made stays unset, so
  // later calls return null.
  if (!Guarded("making template " + it->first, [&] { entry.make(made); })) {
    entry.broken = true;
    Destroy(made);
    return nullptr;
  }
  entry.made = made;
  return &made;
}

}  // namespace Vessik::Engine
