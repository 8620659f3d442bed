#pragma once
// Position, rotation and scale of a game object, relative to its parent.
// Children are kept in sibling order. Rotations in degrees use the order
// Z, then X, then Y; forward is +Z, up +Y, right +X.
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/Component.h"

namespace Vessik::Engine {

enum class Space { World, Self };

class Transform : public Component {
 public:
  Transform() = default;
  Transform(const Transform& other);  // local values only, no parent or children
  virtual std::unique_ptr<Transform> CloneTransform() const { return std::make_unique<Transform>(*this); }

  Transform* parent() const { return parentTransform; }
  // The child moves to `parent`'s scene when that differs.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children.size()); }
  Transform& GetChild(int index) const { return *children.at(index); }
  const std::vector<Transform*>& Children() const { return children; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(-1); }
  // A direct child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& other) const;
  Transform& root();

  glm::vec3 localPosition() const { return localPos; }
  void SetLocalPosition(glm::vec3 value) { localPos = value; }
  glm::quat localRotation() const { return localRot; }
  void SetLocalRotation(glm::quat value) { localRot = glm::normalize(value); }
  glm::vec3 localScale() const { return localScl; }
  void SetLocalScale(glm::vec3 value) { localScl = value; }
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(glm::vec3 degrees);

  glm::vec3 position() const;
  void SetPosition(glm::vec3 world);
  glm::quat rotation() const;
  void SetRotation(glm::quat world);
  glm::vec3 eulerAngles() const;
  void SetEulerAngles(glm::vec3 degrees);
  glm::vec3 lossyScale() const;

  glm::mat4 localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const;
  glm::vec3 TransformPoint(glm::vec3 local) const;
  glm::vec3 InverseTransformPoint(glm::vec3 world) const;
  glm::vec3 TransformDirection(glm::vec3 local) const;  // rotation only
  glm::vec3 InverseTransformDirection(glm::vec3 world) const;
  glm::vec3 TransformVector(glm::vec3 local) const;     // rotation and scale

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

  void Translate(glm::vec3 offset, Space space = Space::Self);
  void Rotate(glm::vec3 eulerDegrees, Space space = Space::Self);
  void LookAt(glm::vec3 worldTarget, glm::vec3 worldUp = glm::vec3(0, 1, 0));

  static glm::quat EulerToQuat(glm::vec3 degrees);
  static glm::vec3 QuatToEuler(glm::quat rotation);  // each angle in [0, 360)

 protected:
  // After SetParent has moved this transform (and, when asked, kept its
  // world pose); before activation hooks run. Interface rectangles use it to
  // keep their anchored position.
  virtual void OnParentChanged(Transform* previousParent, bool worldPositionStays) {}

 private:
  friend class GameObject;
  friend class World;
  void Detach();

  glm::vec3 localPos{0.0f};
  glm::quat localRot{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScl{1.0f};
  Transform* parentTransform = nullptr;  // owned by the scene, like this one
  std::vector<Transform*> children;
};

}  // namespace Vessik::Engine
