/*
 * Creates, clones, activates and destroys game objects, which are owned by a scene or, for
 * templates, by the world. Instantiate copies a hierarchy from the top down while a CloneContext
 * records which copy belongs to which original, and applies the fixups once the whole tree exists.
 * Activation changes and attached components are reported to the world unless the object is a
 * template. Destroying marks the object through the world, at once or from a delayed task.
 */
#include "platform/engine/GameObject.h"

#include <functional>

#include "platform/engine/Game.h"
#include "platform/engine/Scene.h"

namespace Vessik::Engine {

GameObject& GameObject::Create(std::string name, Transform* parent) { return Create(std::move(name), nullptr, parent); }

GameObject& GameObject::Create(std::string name, std::unique_ptr<Transform> transform, Transform* parent) {
  // A template is built with a null scene, so the scene lookup below would have nothing to
  // dereference; children of a template become templates too.
  if (parent && parent->gameObject().IsTemplate()) {
    auto& object = Game::Current().Objects().AddTemplate(
        std::make_unique<GameObject>(std::move(name), std::move(transform), nullptr));
    object.transform().SetParent(parent, false);
    return object;
  }
  Scene& scene = parent ? *parent->gameObject().scene() : Game::Current().Scenes().ActiveOrDefaultScene();
  return scene.CreateObject(std::move(name), std::move(transform), parent);
}

GameObject& GameObject::CreateTemplate(std::string name) {
  return Game::Current().Objects().AddTemplate(std::make_unique<GameObject>(std::move(name), nullptr, nullptr));
}

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform, Scene* scene)
    : objectName(std::move(name)), owningScene(scene) {
  creationSequence = Game::Current().Objects().NextSequence();
  if (!transform) transform = std::make_unique<Transform>();
  // The raw pointer is taken before the move empties `transform`; from then on the component list
  // owns it.
  transformComponent = transform.get();
  Attach(std::move(transform));
}

// The base destructor clears the life token only after the members are gone. Clearing it here
// makes references read as empty while the components are torn down.
GameObject::~GameObject() { MarkDestroyed(); }

bool GameObject::activeInHierarchy() const {
  for (const GameObject* at = this; at;) {
    if (!at->isActiveSelf) return false;
    Transform* parent = at->transformComponent->parent();
    at = parent ? &parent->gameObject() : nullptr;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (isActiveSelf == active) return;
  Transform* parent = transformComponent->parent();
  bool parentActive = !parent || parent->gameObject().activeInHierarchy();
  isActiveSelf = active;
  // Under an inactive parent the flag is stored but not reported, because the effective state
  // stays inactive either way.
  if (IsTemplate() || !IsAlive() || !parentActive) return;
  auto& world = Game::Current().Objects();
  if (active) {
    world.OnActivated(*this);
  } else {
    world.OnDeactivated(*this);
  }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->owner = this;
  Component& attached = *component;
  components.push_back(std::move(component));
  if (!IsTemplate()) Game::Current().Objects().OnAttached(attached);
}

namespace {
void CopyHierarchy(const GameObject& original, GameObject& copy, CloneContext& context) {
  context.Map(&original, &copy);
  context.Map(&original.transform(), &copy.transform());
  copy.SetTag(original.tag());
  copy.SetLayer(original.layer());
  for (const auto& component : original.Components()) {
    // The transform was already cloned when the copy was created; cloning it here would give the
    // copy a second one.
    if (component.get() == &original.transform() || !component->IsAlive()) continue;
    auto clone = component->Clone();
    context.Map(component.get(), clone.get());
    copy.AddComponentCopy(std::move(clone));
  }
  for (Transform* child : original.transform().Children()) {
    const GameObject& childOriginal = child->gameObject();
    if (!childOriginal.IsAlive()) continue;
    GameObject& childCopy =
        GameObject::Create(childOriginal.name(), childOriginal.transform().CloneTransform(), &copy.transform());
    childCopy.SetActive(childOriginal.activeSelf());
    CopyHierarchy(childOriginal, childCopy, context);
  }
}
}  // namespace

GameObject& Instantiate(const GameObject& original, Transform* parent) {
  auto& world = Game::Current().Objects();
  // Declared before the context, so it is released last, after the fixups have run.
  World::WakeHold hold(world);
  CloneContext context;
  GameObject& copy = GameObject::Create(original.name() + "(Clone)", original.transform().CloneTransform(), parent);
  copy.SetActive(original.activeSelf());
  CopyHierarchy(original, copy, context);
  context.ApplyFixups();
  return copy;
}

GameObject& Instantiate(const GameObject& original, glm::vec3 position, glm::quat rotation, Transform* parent) {
  auto& world = Game::Current().Objects();
  // This hold outlasts the one in the nested call, so position and rotation are set before it
  // ends.
  World::WakeHold hold(world);
  GameObject& copy = Instantiate(original, parent);
  copy.transform().SetPosition(position);
  copy.transform().SetRotation(rotation);
  return copy;
}

namespace {
// Marks `target` now, or `delaySeconds` of game time later unless it is gone by then.
template <typename T>
void DestroyAfter(T& target, float delaySeconds) {
  if (!target.IsAlive()) return;
  if (delaySeconds > 0) {
    T* doomed = &target;
    // With a delay of 2 the task is queued here; when it runs it passes 0, which skips this branch
    // and marks the target.
    Game::Current().Tasks().Delay(target, delaySeconds, TimeBase::Game, [doomed] { DestroyAfter(*doomed, 0); });
    return;
  }
  Game::Current().Objects().MarkDestroyed(target);
}
}  // namespace

void Destroy(GameObject& object, float delaySeconds) { DestroyAfter(object, delaySeconds); }

void Destroy(Component& component, float delaySeconds) { DestroyAfter(component, delaySeconds); }

void DontDestroyOnLoad(GameObject& object) {
  if (object.IsTemplate() || !object.IsAlive()) return;
  if (object.transform().parent()) {
    Log::Warning("DontDestroyOnLoad only works for root objects: {}", object.name());
    return;
  }
  Game::Current().Objects().MoveToScene(object, Game::Current().Scenes().DontDestroyOnLoadScene());
}

}  // namespace Vessik::Engine
