#pragma once
// A node of a scene: name, tag, layer, active flag, a Transform and components.
// Objects are owned by their scene and die with it; templates belong to a
// scene too (CreateTemplate) or to the run's TemplateLibrary.
// Destroy marks an object and everything under it as destroyed at once (every
// ObjectRef to them reads empty) and removes them at the end of the frame,
// after OnDisabled and OnDestroyed of their components.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"

namespace Vessik::Engine {

class Scene;

class SceneObject : public Object {
 public:
  // In `parent`'s scene; without a parent, in SceneManager::CreationScene()
  // (the scene being built, else the active one).
  static SceneObject& Create(std::string name, Transform* parent = nullptr);
  // With a transform of another kind (an interface rectangle, say).
  static SceneObject& Create(std::string name, std::unique_ptr<Transform> transform, Transform* parent = nullptr);
  // A template for Instantiate (never woken, never updated), freed when
  // CreationScene() unloads. Templates shared by every scene for the whole
  // run are the TemplateLibrary's.
  static SceneObject& CreateTemplate(std::string name);

  SceneObject(std::string name, std::unique_ptr<Transform> transform, Scene* scene);
  ~SceneObject() override;
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  const std::string& Name() const { return objectName; }
  void SetName(std::string value) { objectName = std::move(value); }
  const std::string& Tag() const { return objectTag; }
  void SetTag(std::string value) { objectTag = std::move(value); }
  bool HasTag(std::string_view value) const { return objectTag == value; }
  int Layer() const { return objectLayer; }
  void SetLayer(int value) { objectLayer = value; }

  bool IsActiveSelf() const { return isActiveSelf; }
  // Active itself and under active parents; kept as objects are switched and
  // moved, so frame phases read it at no cost.
  bool IsActive() const { return isActiveInHierarchy; }
  void SetActive(bool active);

  Transform& transform() const { return *transformComponent; }
  Scene* OwningScene() const { return owningScene; }
  bool IsTemplate() const { return owningScene == nullptr; }
  long CreationOrder() const { return creationSequence; }

  template <typename T, typename... A>
  T& Add(A&&... args) {
    auto component = std::make_unique<T>(std::forward<A>(args)...);
    component->lists = Component::ListsOf<T>();
    if constexpr (std::is_copy_constructible_v<T>) {
      component->cloner = [](const Component& original) -> std::unique_ptr<Component> {
        return std::make_unique<T>(static_cast<const T&>(original));
      };
    }
    T& added = *component;
    Attach(std::move(component));
    return added;
  }

  template <typename T>
  T* Get() const {
    for (const auto& component : components) {
      if (!component->IsAlive()) continue;
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetAll() const {
    std::vector<T*> found;
    for (const auto& component : components) {
      if (auto* match = dynamic_cast<T*>(component.get()); match && component->IsAlive()) found.push_back(match);
    }
    return found;
  }
  template <typename T>
  T* FindInChildren(bool includeInactive = false) const {
    if (!includeInactive && !IsActive()) return nullptr;
    if (auto* own = Get<T>()) return own;
    for (auto* child : transformComponent->Children()) {
      if (auto* found = child->Owner().FindInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> FindAllInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }
  template <typename T>
  T* FindInParents() const {
    for (const SceneObject* at = this; at; at = at->transform().Parent() ? &at->transform().Parent()->Owner() : nullptr) {
      if (auto* found = at->Get<T>()) return found;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
  // Adds a component copied by Instantiate.
  void AddCopy(std::unique_ptr<Component> copy) { Attach(std::move(copy)); }

 private:
  friend class World;
  friend class Transform;
  friend class Component;

  void Attach(std::unique_ptr<Component> component);
  // After its own flag or its parent changed: the kept state of it and everything under it.
  void RefreshActive();
  template <typename T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !IsActive()) return;
    for (auto* match : GetAll<T>()) found.push_back(match);
    for (auto* child : transformComponent->Children()) child->Owner().CollectInChildren(found, includeInactive);
  }

  std::string objectName;
  std::string objectTag = "Untagged";
  int objectLayer = 0;
  bool isActiveSelf = true;
  bool isActiveInHierarchy = true;
  bool freeing = false;  // while the world frees it
  long creationSequence = 0;
  Scene* owningScene;  // null for templates
  Transform* transformComponent;  // the first of `components`
  std::vector<std::unique_ptr<Component>> components;
};

// Copies `original` with its children and their components (fields
// included), and the scene-bound listeners of their events; references into
// the copied hierarchy point at the copy, others stay as they were. The copy is
// named "<name>(Clone)" and wakes at once when active, once it is whole. A
// component that can not be copied is an error (std::logic_error naming it)
// raised before anything is made.
SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);
SceneObject& Instantiate(const SceneObject& original, glm::vec3 position, glm::quat rotation, Transform* parent = nullptr);
namespace Detail {
// The copy, and the copy of `picked` (a component of the original) when given.
std::pair<SceneObject*, Component*> InstantiateWith(const SceneObject& original, Transform* parent,
                                                    const Component* picked);
}  // namespace Detail
// The copy of `component` on a copy of its object; empty when the copy's wake
// removed it (a second manager destroying itself, say).
template <typename T>
ObjectRef<T> Instantiate(const T& component, Transform* parent = nullptr) {
  auto [copy, picked] = Detail::InstantiateWith(component.Owner(), parent, &component);
  return ObjectRef<T>(static_cast<T*>(picked));
}

// Deferred to the end of the frame (or `delaySeconds` of game time later).
void Destroy(SceneObject& object, float delaySeconds = 0);
void Destroy(Component& component, float delaySeconds = 0);
// Moves a root object, with everything under it, to a loaded scene; it then
// lives and dies with that scene. A template can not move.
void MoveToScene(SceneObject& root, Scene& scene);
// Keeps the object (a root) alive across single scene loads.
void KeepAcrossLoads(SceneObject& object);

}  // namespace Vessik::Engine
