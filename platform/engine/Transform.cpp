/*
 * Keeps the local pose, the parent and child links and a lazily computed world pose. Pose setters
 * change only local values and call MarkChanged; world reads go through Refresh, which brings the
 * parents up to date first, so a chain of moves costs one recompute at the next read. World
 * setters convert into the parent's space and end in the local ones. SetParent also carries the
 * object into the parent's scene and tells the world when its active state changed.
 */
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Game.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Scene.h"

namespace Vessik::Engine {

namespace {
float WrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0) wrapped += 360.0f;
  // Noise just below zero, such as -0.00001, would read as 360; it becomes 0 and the result stays
  // below 360.
  if (wrapped >= 359.9999f) wrapped = 0;
  return wrapped;
}
}  // namespace

// The cached world pose is not copied: the copy starts stale and works it out on its first read.
Transform::Transform(const Transform& other)
    : Component(other), localPos(other.localPos), localRot(other.localRot), localScl(other.localScl) {}

glm::quat Transform::EulerToQuat(glm::vec3 degrees) {
  glm::vec3 r = glm::radians(degrees);
  // The rightmost factor turns first; QuatToEuler takes the same product apart, so the two have to
  // change together.
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 Transform::QuatToEuler(glm::quat rotation) {
  glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // m[column][row]; the rotation is Ry * Rx * Rz.
  float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y, z;
  // Near x = ±90 degrees the Y and Z turns share one axis and only their combination can be read,
  // so z is given as 0 and y takes the whole turn.
  if (std::abs(sinX) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  glm::vec3 degrees = glm::degrees(glm::vec3(x, y, z));
  return {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
}

void Transform::Detach() {
  if (!parentTransform) return;
  std::erase(parentTransform->children, this);
  parentTransform = nullptr;
  MarkChanged();
}

void Transform::MarkChanged() {
  if (stale) return;
  stale = true;
  ++poseVersion;
  for (Transform* child : children) child->MarkChanged();
}

void Transform::Refresh() const {
  if (!stale) return;
  glm::mat4 local = glm::translate(glm::mat4(1.0f), localPos) * glm::mat4_cast(localRot) * glm::scale(glm::mat4(1.0f), localScl);
  if (parentTransform) {
    // The parent has to be fresh before its caches are used. A fresh child under a stale parent
    // would also miss later changes, as MarkChanged stops at the stale parent.
    parentTransform->Refresh();
    worldMatrix = parentTransform->worldMatrix * local;
    worldRotation = parentTransform->worldRotation * localRot;
    worldScale = parentTransform->worldScale * localScl;
  } else {
    worldMatrix = local;
    worldRotation = localRot;
    worldScale = localScl;
  }
  stale = false;
  inverseStale = true;
}

std::uint64_t Transform::PoseVersion() const {
  // Clears the stale mark so the next change counts again; without it MarkChanged would return
  // early and a reader comparing versions would miss later moves.
  Refresh();
  return poseVersion;
}

void Transform::SetLocalPosition(glm::vec3 value) {
  if (value == localPos) return;
  localPos = value;
  MarkChanged();
}

void Transform::SetLocalRotation(glm::quat value) {
  value = glm::normalize(value);
  if (value == localRot) return;
  localRot = value;
  MarkChanged();
}

void Transform::SetLocalScale(glm::vec3 value) {
  if (value == localScl) return;
  localScl = value;
  MarkChanged();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parentTransform) return;
  // Starts at the parent itself, so parenting a transform to itself is refused as well.
  for (Transform* at = parent; at; at = at->parentTransform) {
    if (at == this) {
      Log::Error("Can not parent {} under its own child", Name());
      return;
    }
  }
  Transform* previousParent = parentTransform;
  // Read before detaching, while the old parent still counts; the later steps change both pose and
  // active state.
  glm::vec3 worldPosition = Position();
  glm::quat worldRotation = Rotation();
  glm::vec3 worldScale = WorldScale();
  bool wasActive = Owner().IsActive();

  Detach();
  if (parent) {
    parentTransform = parent;
    parent->children.push_back(this);
    // Detach marks nothing for a root, so the new parent's pose would go unnoticed without this.
    // It also keeps the rule that a stale parent has only stale children.
    MarkChanged();
    Scene* target = parent->Owner().OwningScene();
    if (target && target != Owner().OwningScene()) Game::Current().Objects().MoveToScene(Owner(), *target);
  }
  Owner().RefreshActive();
  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    glm::vec3 parentScale = parent ? parent->WorldScale() : glm::vec3(1.0f);
    // World scale 2 under a parent of scale 4 gives local 0.5; on an axis where the parent is
    // flattened to about 0 the world value is kept as the local one.
    auto safeDivide = [](float a, float b) { return std::abs(b) < 1e-8f ? a : a / b; };
    SetLocalScale({safeDivide(worldScale.x, parentScale.x), safeDivide(worldScale.y, parentScale.y),
                   safeDivide(worldScale.z, parentScale.z)});
  }
  OnParentChanged(previousParent, worldPositionStays);

  SceneObject& object = Owner();
  if (object.IsTemplate() || !object.IsAlive()) return;
  if (parent && !parent->Owner().IsAlive()) {
    // Joined a destroyed object: it goes with it.
    Game::Current().Objects().MarkDestroyed(object);
    return;
  }
  bool isActive = object.IsActive();
  if (isActive && !wasActive) Game::Current().Objects().OnActivated(object);
  if (!isActive && wasActive) Game::Current().Objects().OnDeactivated(object);
}

int Transform::SiblingIndex() const {
  if (!parentTransform) {
    auto roots = Owner().OwningScene() ? Owner().OwningScene()->Roots() : std::vector<SceneObject*>{};
    auto it = std::find(roots.begin(), roots.end(), &Owner());
    return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
  }
  auto& siblings = parentTransform->children;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parentTransform) return;
  auto& siblings = parentTransform->children;
  std::erase(siblings, this);
  // The index counts among the other siblings, as this one is already taken out: in A, B, C, index
  // 1 for A gives B, A, C.
  if (index < 0 || index > static_cast<int>(siblings.size())) index = static_cast<int>(siblings.size());
  siblings.insert(siblings.begin() + index, this);
}

// An empty path gives this transform. Each name takes the first living match in sibling order
// without trying later ones, so "a/b" fails when the first a has no b, even if a second a has one.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* child : at->children) {
      if (child->Owner().IsAlive() && child->Owner().Name() == part) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at);
}

// True for the transform itself as well.
bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* at = this; at; at = at->parentTransform) {
    if (at == &other) return true;
  }
  return false;
}

Transform& Transform::Root() {
  Transform* at = this;
  while (at->parentTransform) at = at->parentTransform;
  return *at;
}

glm::vec3 Transform::LocalAngles() const { return QuatToEuler(localRot); }
void Transform::SetLocalAngles(glm::vec3 degrees) { SetLocalRotation(EulerToQuat(degrees)); }

const glm::mat4& Transform::LocalToWorld() const {
  Refresh();
  return worldMatrix;
}

const glm::mat4& Transform::WorldToLocal() const {
  Refresh();
  if (inverseStale) {
    inverseMatrix = glm::inverse(worldMatrix);
    inverseStale = false;
  }
  return inverseMatrix;
}

glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorld()[3]); }

void Transform::SetPosition(glm::vec3 world) {
  SetLocalPosition(parentTransform ? parentTransform->PointToLocal(world) : world);
}

glm::quat Transform::Rotation() const {
  Refresh();
  return worldRotation;
}

void Transform::SetRotation(glm::quat world) {
  // World is parent times local, so local is the parent's inverse times world.
  SetLocalRotation(parentTransform ? glm::inverse(parentTransform->Rotation()) * world : world);
}

glm::vec3 Transform::Angles() const { return QuatToEuler(Rotation()); }
void Transform::SetAngles(glm::vec3 degrees) { SetRotation(EulerToQuat(degrees)); }

glm::vec3 Transform::WorldScale() const {
  Refresh();
  return worldScale;
}

glm::vec3 Transform::PointToWorld(glm::vec3 local) const { return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f)); }

glm::vec3 Transform::PointToLocal(glm::vec3 world) const {
  return glm::vec3(WorldToLocal() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::DirectionToWorld(glm::vec3 local) const { return Rotation() * local; }
glm::vec3 Transform::DirectionToLocal(glm::vec3 world) const { return glm::inverse(Rotation()) * world; }
glm::vec3 Transform::VectorToWorld(glm::vec3 local) const { return glm::vec3(LocalToWorld() * glm::vec4(local, 0.0f)); }

void Transform::Turn(glm::vec3 eulerDegrees) { SetLocalRotation(localRot * EulerToQuat(eulerDegrees)); }

void Transform::Face(glm::vec3 worldTarget, glm::vec3 worldUp) {
  glm::vec3 direction = worldTarget - Position();
  if (glm::length(direction) < 1e-6f) return;
  direction = glm::normalize(direction);
  glm::vec3 right = glm::cross(worldUp, direction);
  // Looking straight along worldUp leaves no sideways direction, so +X stands in.
  if (glm::length(right) < 1e-6f) right = glm::vec3(1, 0, 0);
  right = glm::normalize(right);
  glm::vec3 up = glm::cross(direction, right);
  SetRotation(glm::quat_cast(glm::mat3(right, up, direction)));
}

}  // namespace Vessik::Engine
