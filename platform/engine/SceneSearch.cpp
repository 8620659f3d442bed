/*
 * Walks the live objects of the loaded scenes, then of the kept scene, and hands each to a
 * callback that ends the walk by returning false. The searches by tag and name are callbacks over
 * that walk. They leave out inactive objects and return null or an empty list when nothing
 * matches.
 */
#include "platform/engine/SceneSearch.h"

#include "platform/engine/Game.h"

namespace Vessik::Engine {

namespace {
bool VisitScene(const Scene& scene, bool includeInactive, const std::function<bool(SceneObject&)>& visit) {
  const auto& objects = scene.Objects();
  // Uses an index and reads the size afresh each turn, because the callback may add objects and so
  // invalidate iterators.
  for (std::size_t i = 0; i < objects.size(); ++i) {
    SceneObject& object = *objects[i];
    if (!object.IsAlive() || (!includeInactive && !object.IsActive())) continue;
    if (!visit(object)) return false;
  }
  return true;
}
}  // namespace

void VisitObjects(bool includeInactive, const std::function<bool(SceneObject&)>& visit) {
  auto& scenes = Game::Current().Scenes();
  for (Scene* scene : scenes.LoadedScenes()) {
    // False means the callback has ended the search, so the remaining scenes and the kept one are
    // skipped.
    if (!VisitScene(*scene, includeInactive, visit)) return;
  }
  VisitScene(scenes.KeptScene(), includeInactive, visit);
}

SceneObject* FindTagged(std::string_view tag) {
  SceneObject* found = nullptr;
  VisitObjects(false, [&](SceneObject& object) {
    if (object.HasTag(tag)) found = &object;
    return found == nullptr;
  });
  return found;
}

std::vector<SceneObject*> FindAllTagged(std::string_view tag) {
  std::vector<SceneObject*> found;
  VisitObjects(false, [&](SceneObject& object) {
    if (object.HasTag(tag)) found.push_back(&object);
    return true;
  });
  return found;
}

SceneObject* FindNamed(std::string_view name) {
  SceneObject* found = nullptr;
  VisitObjects(false, [&](SceneObject& object) {
    if (object.Name() == name) found = &object;
    return found == nullptr;
  });
  return found;
}

}  // namespace Vessik::Engine
