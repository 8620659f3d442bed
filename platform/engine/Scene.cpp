#include "platform/engine/Scene.h"

#include "platform/engine/Game.h"

namespace Vessik::Engine {

Scene::Scene(std::string name, std::string path, int buildIndex)
    : sceneName(std::move(name)), scenePath(std::move(path)), index(buildIndex) {}

Scene::~Scene() { MarkDestroyed(); }

GameObject& Scene::CreateObject(std::string name, Transform* parent) { return CreateObject(std::move(name), nullptr, parent); }

GameObject& Scene::CreateObject(std::string name, std::unique_ptr<Transform> transform, Transform* parent) {
  auto object = std::make_unique<GameObject>(std::move(name), std::move(transform), this);
  GameObject& created = *object;
  objects.push_back(std::move(object));
  if (parent) created.transform().SetParent(parent, false);
  return created;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& object : objects) {
    if (object->IsAlive() && !object->transform().parent()) roots.push_back(object.get());
  }
  return roots;
}

GameObject* Scene::FindRoot(std::string_view name) const {
  for (GameObject* root : GetRootGameObjects()) {
    if (root->name() == name) return root;
  }
  return nullptr;
}

}  // namespace Vessik::Engine
