#include "platform/engine/SceneObject.h"

#include <functional>

#include "platform/engine/Game.h"
#include "platform/engine/Scene.h"

namespace Vessik::Engine {

SceneObject& SceneObject::Create(std::string name, Transform* parent) { return Create(std::move(name), nullptr, parent); }

SceneObject& SceneObject::Create(std::string name, std::unique_ptr<Transform> transform, Transform* parent) {
  if (parent && parent->Owner().IsTemplate()) {
    auto& object = Game::Current().Objects().AddTemplate(
        std::make_unique<SceneObject>(std::move(name), std::move(transform), nullptr));
    object.transform().SetParent(parent, false);
    return object;
  }
  Scene& scene = parent ? *parent->Owner().OwningScene() : Game::Current().Scenes().CreationScene();
  return scene.CreateObject(std::move(name), std::move(transform), parent);
}

SceneObject& SceneObject::CreateTemplate(std::string name) {
  return Game::Current().Scenes().CreationScene().CreateTemplate(std::move(name));
}

SceneObject::SceneObject(std::string name, std::unique_ptr<Transform> transform, Scene* scene)
    : objectName(std::move(name)), owningScene(scene) {
  creationSequence = Game::Current().Objects().NextSequence();
  if (!transform) transform = std::make_unique<Transform>();
  transformComponent = transform.get();
  Attach(std::move(transform));
}

SceneObject::~SceneObject() { MarkDestroyed(); }

bool SceneObject::IsActive() const {
  for (const SceneObject* at = this; at;) {
    if (!at->isActiveSelf) return false;
    Transform* parent = at->transformComponent->Parent();
    at = parent ? &parent->Owner() : nullptr;
  }
  return true;
}

void SceneObject::SetActive(bool active) {
  if (isActiveSelf == active) return;
  Transform* parent = transformComponent->Parent();
  bool parentActive = !parent || parent->Owner().IsActive();
  isActiveSelf = active;
  if (IsTemplate() || !IsAlive() || !parentActive) return;
  auto& world = Game::Current().Objects();
  if (active) {
    world.OnActivated(*this);
  } else {
    world.OnDeactivated(*this);
  }
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  component->owner = this;
  Component& attached = *component;
  components.push_back(std::move(component));
  if (!IsTemplate()) Game::Current().Objects().OnAttached(attached);
}

namespace {
void CopyHierarchy(const SceneObject& original, SceneObject& copy, CloneContext& context) {
  context.Map(&original, &copy);
  context.Map(&original.transform(), &copy.transform());
  copy.SetTag(original.Tag());
  copy.SetLayer(original.Layer());
  for (const auto& component : original.Components()) {
    if (component.get() == &original.transform() || !component->IsAlive()) continue;
    auto clone = component->Copy();
    context.Map(component.get(), clone.get());
    copy.AddCopy(std::move(clone));
  }
  for (Transform* child : original.transform().Children()) {
    const SceneObject& childOriginal = child->Owner();
    if (!childOriginal.IsAlive()) continue;
    SceneObject& childCopy =
        SceneObject::Create(childOriginal.Name(), childOriginal.transform().CloneTransform(), &copy.transform());
    childCopy.SetActive(childOriginal.IsActiveSelf());
    CopyHierarchy(childOriginal, childCopy, context);
  }
}
}  // namespace

SceneObject& Instantiate(const SceneObject& original, Transform* parent) {
  auto& world = Game::Current().Objects();
  World::WakeHold hold(world);
  CloneContext context;
  SceneObject& copy = SceneObject::Create(original.Name() + "(Clone)", original.transform().CloneTransform(), parent);
  copy.SetActive(original.IsActiveSelf());
  CopyHierarchy(original, copy, context);
  context.ApplyFixups();
  return copy;
}

SceneObject& Instantiate(const SceneObject& original, glm::vec3 position, glm::quat rotation, Transform* parent) {
  auto& world = Game::Current().Objects();
  World::WakeHold hold(world);
  SceneObject& copy = Instantiate(original, parent);
  copy.transform().SetPosition(position);
  copy.transform().SetRotation(rotation);
  return copy;
}

void Destroy(SceneObject& object, float delaySeconds) { Game::Current().Objects().DestroyLater(object, delaySeconds); }

void Destroy(Component& component, float delaySeconds) { Game::Current().Objects().DestroyLater(component, delaySeconds); }

void MoveToScene(SceneObject& root, Scene& scene) {
  if (!root.IsAlive()) return;
  if (root.transform().Parent()) {
    Log::Warning("Only a root object moves to another scene; {} has a parent", root.Name());
    return;
  }
  if (!scene.IsLoaded()) {
    Log::Warning("{} can not move to scene '{}': it is not loaded", root.Name(), scene.Name());
    return;
  }
  Game::Current().Objects().MoveToScene(root, scene);
}

void KeepAcrossLoads(SceneObject& object) { MoveToScene(object, Game::Current().Scenes().KeptScene()); }

}  // namespace Vessik::Engine
