/*
 * Creates and owns the objects of one scene and looks up its live roots. Children sit in the same
 * flat list as roots, told apart by their transform's parent, while templates are owned by the
 * world and merely referenced here.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/Game.h"

namespace Vessik::Engine {

Scene::Scene(std::string name, std::string path, int buildIndex)
    : sceneName(std::move(name)), scenePath(std::move(path)), index(buildIndex) {}

// Clears the life token before the member list frees the objects, so references to the scene
// already read as empty by then.
Scene::~Scene() { MarkDestroyed(); }

SceneObject& Scene::CreateObject(std::string name, Transform* parent) { return CreateObject(std::move(name), nullptr, parent); }

SceneObject& Scene::CreateObject(std::string name, std::unique_ptr<Transform> transform, Transform* parent) {
  auto object = std::make_unique<SceneObject>(std::move(name), std::move(transform), this);
  SceneObject& created = *object;
  // The list may reallocate, but `created` stays valid because the object itself lives on the
  // heap.
  objects.push_back(std::move(object));
  if (parent) created.transform().SetParent(parent, false);
  // Made during the scene's teardown: it goes with the rest, through the same destroy.
  if (unloading) Game::Current().Objects().MarkDestroyed(created);
  return created;
}

SceneObject& Scene::CreateTemplate(std::string name) {
  SceneObject& made = Game::Current().Objects().AddTemplate(std::make_unique<SceneObject>(std::move(name), nullptr, nullptr));
  templates.emplace_back(made);
  return made;
}

std::vector<SceneObject*> Scene::Roots() const {
  std::vector<SceneObject*> roots;
  for (const auto& object : objects) {
    if (object->IsAlive() && !object->transform().Parent()) roots.push_back(object.get());
  }
  return roots;
}

SceneObject* Scene::FindRoot(std::string_view name) const {
  for (SceneObject* root : Roots()) {
    if (root->Name() == name) return root;
  }
  return nullptr;
}

}  // namespace Vessik::Engine
