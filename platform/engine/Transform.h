#pragma once
// Position, rotation and scale of a game object, relative to its parent.
// Children are kept in sibling order. Rotations in degrees use the order
// Z, then X, then Y; forward is +Z, up +Y, right +X.
// The world pose (matrix, position, rotation, scale) is cached: a change of
// the local pose or the parent marks it and everything below as changed, and
// the next read recomputes it. PoseVersion lets a reader that visits every
// object each frame (renderer, physics sync) skip the ones that did not move.
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/Component.h"

namespace Vessik::Engine {

class Transform : public Component {
 public:
  Transform() = default;
  Transform(const Transform& other);  // local values only, no parent or children
  virtual std::unique_ptr<Transform> CloneTransform() const { return std::make_unique<Transform>(*this); }

  Transform* Parent() const { return parentTransform; }
  // The child moves to `parent`'s scene when that differs.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int ChildCount() const { return static_cast<int>(children.size()); }
  Transform& Child(int index) const { return *children.at(index); }
  const std::vector<Transform*>& Children() const { return children; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void MoveToFirst() { SetSiblingIndex(0); }
  void MoveToLast() { SetSiblingIndex(-1); }
  // A direct child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& other) const;
  Transform& Root();

  glm::vec3 LocalPosition() const { return localPos; }
  void SetLocalPosition(glm::vec3 value);
  glm::quat LocalRotation() const { return localRot; }
  void SetLocalRotation(glm::quat value);
  glm::vec3 LocalScale() const { return localScl; }
  void SetLocalScale(glm::vec3 value);
  glm::vec3 LocalAngles() const;
  void SetLocalAngles(glm::vec3 degrees);

  glm::vec3 Position() const;
  void SetPosition(glm::vec3 world);
  glm::quat Rotation() const;
  void SetRotation(glm::quat world);
  glm::vec3 Angles() const;
  void SetAngles(glm::vec3 degrees);
  glm::vec3 WorldScale() const;

  const glm::mat4& LocalToWorld() const;
  const glm::mat4& WorldToLocal() const;
  // Grows when the world pose changed since it was last read (here or through
  // a parent); a reader keeps the value it saw and compares. Starts at 1.
  std::uint64_t PoseVersion() const;
  glm::vec3 PointToWorld(glm::vec3 local) const;
  glm::vec3 PointToLocal(glm::vec3 world) const;
  glm::vec3 DirectionToWorld(glm::vec3 local) const;  // rotation only
  glm::vec3 DirectionToLocal(glm::vec3 world) const;
  glm::vec3 VectorToWorld(glm::vec3 local) const;     // rotation and scale

  glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }

  // Turns about its own axes.
  void Turn(glm::vec3 eulerDegrees);
  void Face(glm::vec3 worldTarget, glm::vec3 worldUp = glm::vec3(0, 1, 0));

  static glm::quat EulerToQuat(glm::vec3 degrees);
  static glm::vec3 QuatToEuler(glm::quat rotation);  // each angle in [0, 360)

 protected:
  // After SetParent has moved this transform (and, when asked, kept its
  // world pose); before activation hooks run. Interface rectangles use it to
  // keep their anchored position.
  virtual void OnParentChanged(Transform* previousParent, bool worldPositionStays) {}

 private:
  friend class SceneObject;
  friend class World;
  void Detach();
  // A stale transform has only stale children, so marking stops at one.
  void MarkChanged();
  void Refresh() const;

  glm::vec3 localPos{0.0f};
  glm::quat localRot{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScl{1.0f};
  Transform* parentTransform = nullptr;  // owned by the scene, like this one
  bool detachPending = false;  // children to drop while the world frees some
  std::vector<Transform*> children;

  // The world pose, recomputed on the first read after a change.
  mutable glm::mat4 worldMatrix{1.0f};
  mutable glm::mat4 inverseMatrix{1.0f};
  mutable glm::quat worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
  mutable glm::vec3 worldScale{1.0f};
  mutable bool stale = true;
  mutable bool inverseStale = true;
  std::uint64_t poseVersion = 1;
};

}  // namespace Vessik::Engine
