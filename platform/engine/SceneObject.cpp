/*
 * Creates scene objects, keeps their active state consistent down the hierarchy, and copies whole
 * hierarchies for Instantiate. Create picks the owning scene, or makes a template when the parent
 * is one, and the constructor attaches the transform as the first component. Instantiate checks,
 * copies, places and then remaps references, in that order, with waking held until the end.
 * Destroying and moving objects is handed to the world, which also hears of attached components
 * and activity changes on objects that are not templates.
 */
#include "platform/engine/SceneObject.h"

#include <functional>
#include <stdexcept>

#include "platform/engine/Game.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TypeName.h"

namespace Vessik::Engine {

SceneObject& SceneObject::Create(std::string name, Transform* parent) { return Create(std::move(name), nullptr, parent); }

SceneObject& SceneObject::Create(std::string name, std::unique_ptr<Transform> transform, Transform* parent) {
  if (parent && parent->Owner().IsTemplate()) {
    // A child of a template becomes a template itself: it is made with a null scene, handed to the
    // world and only then parented.
    auto& object = Game::Current().Objects().AddTemplate(
        std::make_unique<SceneObject>(std::move(name), std::move(transform), nullptr));
    object.transform().SetParent(parent, false);
    return object;
  }
  // A child goes to its parent's scene, even while another scene is active or being built.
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
  // The raw pointer is taken before ownership moves into the component list.
  transformComponent = transform.get();
  transform->lists = Component::NoPhaseLists;  // no transform has a frame hook
  Attach(std::move(transform));
}

// Marks the object dead before its components are destroyed. The base destructor would do so only
// after them, and until then references to this object would still read as live.
SceneObject::~SceneObject() { MarkDestroyed(); }

void SceneObject::RefreshActive() {
  Transform* parent = transformComponent->Parent();
  bool active = isActiveSelf && (!parent || parent->Owner().isActiveInHierarchy);
  // A child's state depends only on its own flag and its parent's state, so an unchanged object
  // ends the walk. If A is switched off above a child B that is already off, the walk stops at B
  // and leaves its children alone.
  if (active == isActiveInHierarchy) return;
  isActiveInHierarchy = active;
  for (Transform* child : transformComponent->Children()) child->Owner().RefreshActive();
}

void SceneObject::SetActive(bool active) {
  if (isActiveSelf == active) return;
  Transform* parent = transformComponent->Parent();
  bool parentActive = !parent || parent->Owner().IsActive();
  isActiveSelf = active;
  RefreshActive();
  // Under an inactive parent the flag is stored but nothing changes in effect, so the world is not
  // told. The flag takes effect when RefreshActive next reaches this object from above.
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
// The copy of one object, made before anything is added to a scene.
struct ObjectCopy {
  const SceneObject* original;
  // Kept apart from the other components because the new object's constructor takes it.
  std::unique_ptr<Transform> transform;
  std::vector<std::pair<const Component*, std::unique_ptr<Component>>> components;
  std::vector<ObjectCopy> children;
};

void CheckCopyable(const SceneObject& original) {
  for (const auto& component : original.Components()) {
    const Component& copied = *component;
    // The transform is exempt because CloneTransform copies it, and destroyed components because
    // they are not copied at all.
    if (copied.IsAlive() && &copied != &original.transform() && !copied.IsCopyable()) {
      throw std::logic_error("Instantiate: component " + TypeName(typeid(copied)) + " on '" + original.Name() +
                             "' can not be copied; nothing was made");
    }
  }
  for (Transform* child : original.transform().Children()) {
    if (child->Owner().IsAlive()) CheckCopyable(child->Owner());
  }
}

ObjectCopy CopyComponents(const SceneObject& original, CloneContext& context) {
  ObjectCopy copy{&original, original.transform().CloneTransform(), {}, {}};
  // Each original is paired with its copy so that Remap can redirect references. The pointers stay
  // valid when the copies change owner, since only the unique_ptr moves.
  context.Map(&original.transform(), copy.transform.get());
  for (const auto& component : original.Components()) {
    if (component.get() == &original.transform() || !component->IsAlive()) continue;
    auto clone = component->Copy();
    context.Map(component.get(), clone.get());
    copy.components.emplace_back(component.get(), std::move(clone));
  }
  for (Transform* child : original.transform().Children()) {
    if (child->Owner().IsAlive()) copy.children.push_back(CopyComponents(child->Owner(), context));
  }
  return copy;
}

SceneObject& Place(ObjectCopy& copy, std::string name, Transform* parent, CloneContext& context) {
  const SceneObject& original = *copy.original;
  // The objects themselves are mapped here, not in CopyComponents, because they do not exist until
  // now.
  SceneObject& placed = SceneObject::Create(std::move(name), std::move(copy.transform), parent);
  context.Map(&original, &placed);
  placed.SetTag(original.Tag());
  placed.SetLayer(original.Layer());
  placed.SetActive(original.IsActiveSelf());
  for (auto& [from, component] : copy.components) placed.AddCopy(std::move(component));
  // Children keep their names and only the root gets the suffix: "Lamp" with a child "Bulb"
  // becomes "Lamp(Clone)" with a child "Bulb".
  for (ObjectCopy& child : copy.children) Place(child, child.original->Name(), &placed.transform(), context);
  return placed;
}
}  // namespace

namespace Detail {
std::pair<SceneObject*, Component*> InstantiateWith(const SceneObject& original, Transform* parent,
                                                    const Component* picked) {
  // Everything is checked and copied before the scene is touched, so a copy
  // that fails leaves nothing behind; the copy wakes once it is whole.
  CheckCopyable(original);
  // Declared before the context, so it is released after it. This context has then stopped noting
  // references by the time the copy wakes.
  World::WakeHold hold(Game::Current().Objects());
  CloneContext context;
  ObjectCopy copy = CopyComponents(original, context);
  Component* pickedCopy = picked ? static_cast<Component*>(context.Find(picked)) : nullptr;
  SceneObject& placed = Place(copy, original.Name() + "(Clone)", parent, context);
  // Runs after Place, since references to scene objects can be matched only once every object is
  // mapped. A reference to something outside the copied hierarchy has no match and keeps its
  // target.
  context.Remap();
  return {&placed, pickedCopy};
}
}  // namespace Detail

SceneObject& Instantiate(const SceneObject& original, Transform* parent) {
  return *Detail::InstantiateWith(original, parent, nullptr).first;
}

SceneObject& Instantiate(const SceneObject& original, glm::vec3 position, glm::quat rotation, Transform* parent) {
  auto& world = Game::Current().Objects();
  // This outer hold outlasts the one inside InstantiateWith, so the copy is already in position
  // and rotated when it wakes.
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
  // Unload clears the loaded flag first, so this also turns away a scene that is waiting to be
  // freed.
  if (!scene.IsLoaded()) {
    Log::Warning("{} can not move to scene '{}': it is not loaded", root.Name(), scene.Name());
    return;
  }
  Game::Current().Objects().MoveToScene(root, scene);
}

// The kept scene is outside the list that a single load replaces, which is what lets the object
// survive. The checks in MoveToScene apply, so a child is refused with a warning.
void KeepAcrossLoads(SceneObject& object) { MoveToScene(object, Game::Current().Scenes().KeptScene()); }

}  // namespace Vessik::Engine
