#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <LinearMath/btTransformUtil.h>

#include "platform/engine/Game.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/CollisionLayers.h"
#include "platform/physics/ContactTracker.h"

namespace Vessik::Engine::Physics {

namespace {

constexpr float StepSeconds = FrameClock::PhysicsStepSeconds;
constexpr float StepSlack = 1e-6f;             // as the frame clock's
constexpr float LongestRay = 1e5f;             // world units
constexpr float ContactDistance = 0.01f;       // a contact point this close counts as touching
constexpr float DefaultMargin = 0.04f;
constexpr float WakeReach = 0.05f;             // bodies this near a leaving object wake
constexpr int ColliderObject = 1;              // user index of a collider's own Bullet object
constexpr int BodyObject = 2;                  // user index of a rigid body

btVector3 ToBullet(glm::vec3 v) { return {v.x, v.y, v.z}; }
btQuaternion ToBullet(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
glm::quat ToGlm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }
btTransform BulletPose(glm::vec3 position, glm::quat rotation) { return btTransform(ToBullet(rotation), ToBullet(position)); }

bool IsTriggerObject(const btCollisionObject* object) {
  return object->getUserIndex() == ColliderObject && (object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE);
}

// Triggers are tested by the world itself, and bodies that can not move each
// other need no contacts.
class Dispatcher : public btCollisionDispatcher {
 public:
  using btCollisionDispatcher::btCollisionDispatcher;
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    if (IsTriggerObject(a) || IsTriggerObject(b)) return false;
    if (a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject()) return false;
    return btCollisionDispatcher::needsCollision(a, b);
  }
};

// Drag (v scaled by 1 / (1 + drag × dt) per step) as Bullet damping.
float Damping(float drag) {
  if (drag <= 0) return 0;
  return std::clamp(1.0f - std::pow(1.0f + drag * StepSeconds, -1.0f / StepSeconds), 0.0f, 1.0f);
}

// `center` of `child`'s space in the space of `ancestor` (scaled by the
// ancestor's world scale, as a Bullet body is unscaled), and the rotation
// between them; from local values only, so it holds still while the
// ancestor moves.
void RelativePose(const Transform& child, const Transform& ancestor, glm::vec3 center, glm::vec3& position, glm::quat& rotation) {
  glm::vec3 point = center;
  glm::quat turn(1, 0, 0, 0);
  for (const Transform* at = &child; at && at != &ancestor; at = at->Parent()) {
    point = at->LocalPosition() + at->LocalRotation() * (at->LocalScale() * point);
    turn = at->LocalRotation() * turn;
  }
  position = ancestor.WorldScale() * point;
  rotation = turn;
}

}  // namespace

struct PhysicsWorld::Impl {
  struct BodyEntry;

  struct ColliderEntry {
    std::uint64_t id = 0;
    Collider* collider = nullptr;
    BodyEntry* body = nullptr;  // the body it moves with
    // As last built:
    Collider::Shape shape;
    glm::vec3 scale{0.0f};
    bool trigger = false;
    int layer = 0;
    glm::vec3 offsetPosition{0.0f};  // in its body (compound parts)
    glm::quat offsetRotation{1, 0, 0, 0};
    glm::vec3 posedPosition{0.0f};   // of its own object
    glm::quat posedRotation{1, 0, 0, 0};
    std::unique_ptr<btCollisionShape> shapeObject;
    std::unique_ptr<btCollisionObject> object;  // static or trigger colliders only
    long placedStep = -1;  // the step its object was last made or moved in
    bool leaving = false;

    bool OwnsObject() const { return trigger || !body; }
    // Disabling takes a collider out at once; a destroyed one leaves at the end of the frame.
    bool InPhysics() const { return !leaving && collider->IsAlive(); }
  };

  struct BodyEntry {
    std::uint64_t id = 0;
    RigidBody* rigidbody = nullptr;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    bool hasParts = false;
    bool inWorld = false;
    bool rebuild = true;
    bool moved = false;       // a kinematic move waits for the step
    bool leaving = false;
    int layer = 0;
    glm::vec3 recordedPosition{0.0f};  // the transform as last written or read
    glm::quat recordedRotation{1, 0, 0, 0};
    glm::vec3 velocityBeforeStep{0.0f};
    std::vector<Push> waitingPushes;  // made before the body exists
  };

  explicit Impl(Game& game)
      : game(game),
        layers(game.Module<CollisionLayers>()),
        dispatcher(&configuration),
        world(&dispatcher, &broadphase, &solver, &configuration) {
    world.setGravity(btVector3(0, -9.81f, 0));
    // Only moving objects need new bounds each step; placed ones get theirs when placed.
    world.setForceUpdateAllAabbs(false);
  }

  ~Impl() {
    for (auto& body : bodies) TakeOut(*body);
    for (auto& collider : colliders) TakeOutObject(*collider);
  }

  Game& game;
  CollisionLayers& layers;
  btDefaultCollisionConfiguration configuration;
  Dispatcher dispatcher;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world;
  btEmptyShape emptyShape;
  btCollisionObject probe;  // stands in for one part of a compound in overlap tests
  ContactTracker tracker;

  std::vector<std::unique_ptr<ColliderEntry>> colliders;  // registration order
  std::vector<std::unique_ptr<BodyEntry>> bodies;
  std::unordered_map<const Collider*, ColliderEntry*> colliderIndex;
  std::unordered_map<const RigidBody*, BodyEntry*> bodyIndex;
  std::vector<std::unique_ptr<ColliderEntry>> addedColliders;  // pending while a step delivers
  std::vector<std::unique_ptr<BodyEntry>> addedBodies;
  std::vector<ColliderEntry*> leavingColliders;
  std::vector<BodyEntry*> leavingBodies;
  std::uint64_t nextId = 1;
  long layersVersion = -1;
  long steps = 0;
  // The overlaps of a trigger and another object, kept while neither can have moved.
  struct KeptOverlap {
    long step = -1;        // tested or reused in this step
    bool settled = false;  // tested with both sides at rest
    std::vector<ContactTracker::Pair> pairs;
  };
  std::map<std::pair<std::uint64_t, std::uint64_t>, KeptOverlap> keptOverlaps;
  bool stepping = false;

  // ---- membership ----

  void AddCollider(Collider& collider) {
    if (colliderIndex.contains(&collider)) return;
    auto entry = std::make_unique<ColliderEntry>();
    entry->id = nextId++;
    entry->collider = &collider;
    colliderIndex[&collider] = entry.get();
    (stepping ? addedColliders : colliders).push_back(std::move(entry));
  }

  void RemoveCollider(Collider& collider) {
    auto it = colliderIndex.find(&collider);
    if (it == colliderIndex.end()) return;
    ColliderEntry* entry = it->second;
    colliderIndex.erase(it);
    tracker.Forget(entry->id);
    if (std::erase_if(addedColliders, [&](const auto& added) { return added.get() == entry; })) return;
    entry->leaving = true;
    if (stepping) {
      leavingColliders.push_back(entry);
    } else {
      DropCollider(entry);
    }
  }

  void AddBody(RigidBody& rigidbody) {
    if (bodyIndex.contains(&rigidbody)) return;
    auto entry = std::make_unique<BodyEntry>();
    entry->id = nextId++;
    entry->rigidbody = &rigidbody;
    bodyIndex[&rigidbody] = entry.get();
    (stepping ? addedBodies : bodies).push_back(std::move(entry));
  }

  void RemoveBody(RigidBody& rigidbody) {
    auto it = bodyIndex.find(&rigidbody);
    if (it == bodyIndex.end()) return;
    BodyEntry* entry = it->second;
    bodyIndex.erase(it);
    if (entry->body) {
      rigidbody.linearVelocity = ToGlm(entry->body->getLinearVelocity());
      rigidbody.spin = ToGlm(entry->body->getAngularVelocity());
    }
    if (std::erase_if(addedBodies, [&](const auto& added) { return added.get() == entry; })) return;
    entry->leaving = true;
    if (stepping) {
      leavingBodies.push_back(entry);
    } else {
      DropBody(entry);
    }
  }

  void DropCollider(ColliderEntry* entry) {
    if (entry->body && !entry->trigger) Dismantle(*entry->body);
    TakeOutObject(*entry);
    std::erase_if(colliders, [&](const auto& c) { return c.get() == entry; });
  }

  void DropBody(BodyEntry* entry) {
    TakeOut(*entry);
    for (auto& collider : colliders) {
      if (collider->body == entry) collider->body = nullptr;  // static, or another body's, at the next sync
    }
    std::erase_if(bodies, [&](const auto& b) { return b.get() == entry; });
  }

  void TakePending() {
    for (ColliderEntry* entry : std::exchange(leavingColliders, {})) DropCollider(entry);
    for (BodyEntry* entry : std::exchange(leavingBodies, {})) DropBody(entry);
    for (auto& entry : addedColliders) colliders.push_back(std::move(entry));
    addedColliders.clear();
    for (auto& entry : addedBodies) bodies.push_back(std::move(entry));
    addedBodies.clear();
  }

  BodyEntry* FindBody(const RigidBody* rigidbody) const {
    if (!rigidbody) return nullptr;
    auto it = bodyIndex.find(rigidbody);
    return it == bodyIndex.end() || it->second->leaving ? nullptr : it->second;
  }

  ColliderEntry* FindCollider(const btCollisionShape* shape) const {
    return shape ? static_cast<ColliderEntry*>(shape->getUserPointer()) : nullptr;
  }

  // ---- shapes and objects ----

  static std::unique_ptr<btCollisionShape> MakeShape(const Collider::Shape& shape, glm::vec3 scale) {
    std::unique_ptr<btCollisionShape> made;
    switch (shape.kind) {
      case Collider::Kind::Box: {
        glm::vec3 half = glm::max(glm::abs(shape.size) * scale * 0.5f, glm::vec3(1e-4f));
        auto box = std::make_unique<btBoxShape>(ToBullet(half));
        box->setMargin(std::min(DefaultMargin, 0.2f * std::min({half.x, half.y, half.z})));
        made = std::move(box);
        break;
      }
      case Collider::Kind::Sphere:
        made = std::make_unique<btSphereShape>(std::max(1e-4f, shape.radius * std::max({scale.x, scale.y, scale.z})));
        break;
      case Collider::Kind::Capsule: {
        int axis = std::clamp(shape.direction, 0, 2);
        float radius = std::max(1e-4f, shape.radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]));
        float cylinder = std::max(0.0f, shape.height * scale[axis] - 2 * radius);
        if (axis == 0) made = std::make_unique<btCapsuleShapeX>(radius, cylinder);
        if (axis == 1) made = std::make_unique<btCapsuleShape>(radius, cylinder);
        if (axis == 2) made = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        break;
      }
      case Collider::Kind::ConvexMesh: {
        if (!shape.vertices || shape.vertices->empty()) {
          made = std::make_unique<btEmptyShape>();
          break;
        }
        auto hull = std::make_unique<btConvexHullShape>();
        for (glm::vec3 point : *shape.vertices) hull->addPoint(ToBullet(point * scale), false);
        hull->recalcLocalAabb();
        hull->optimizeConvexHull();
        made = std::move(hull);
        break;
      }
    }
    return made;
  }

  // Wakes the sleeping bodies whose bounds meet `object`'s, before it
  // leaves the world: nothing stays asleep in the air where it was.
  void WakeAround(const btCollisionObject& object) {
    btVector3 low, high;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
    btVector3 reach(WakeReach, WakeReach, WakeReach);
    low -= reach;
    high += reach;
    for (auto& body : bodies) {
      if (!body->inWorld || body->body->getActivationState() != ISLAND_SLEEPING) continue;
      btVector3 otherLow, otherHigh;
      body->body->getAabb(otherLow, otherHigh);
      if (TestAabbAgainstAabb2(low, high, otherLow, otherHigh)) body->body->activate(true);
    }
  }

  void TakeOutObject(ColliderEntry& entry) {
    if (!entry.object) return;
    WakeAround(*entry.object);
    world.removeCollisionObject(entry.object.get());
    entry.object.reset();
  }

  void PlaceObject(ColliderEntry& entry, bool force) {
    const Transform& t = entry.collider->transform();
    glm::vec3 position = t.PointToWorld(entry.shape.center);
    glm::quat rotation = t.Rotation();
    if (!force && position == entry.posedPosition && rotation == entry.posedRotation) return;
    entry.posedPosition = position;
    entry.posedRotation = rotation;
    entry.placedStep = steps;
    entry.object->setWorldTransform(BulletPose(position, rotation));
    if (entry.object->getBroadphaseHandle()) world.updateSingleAabb(entry.object.get());
  }

  void MakeObject(ColliderEntry& entry) {
    TakeOutObject(entry);
    entry.object = std::make_unique<btCollisionObject>();
    entry.object->setCollisionShape(entry.shapeObject.get());
    entry.object->setUserPointer(&entry);
    entry.object->setUserIndex(ColliderObject);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (entry.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    entry.object->setCollisionFlags(flags);
    // Filed as asleep, as Bullet files static bodies: pairs of it and a sleeping body cost nothing.
    entry.object->setActivationState(ISLAND_SLEEPING);
    PlaceObject(entry, true);
    world.addCollisionObject(entry.object.get(), static_cast<int>(1u << entry.layer),
                             static_cast<int>(layers.CollisionMask(entry.layer)));
  }

  // Takes a body out of the world and off its parts' shapes, so that they can change.
  void Dismantle(BodyEntry& entry) {
    TakeOut(entry);
    entry.rebuild = true;
  }

  void TakeOut(BodyEntry& entry) {
    if (!entry.body) return;
    if (entry.inWorld) {
      WakeAround(*entry.body);
      world.removeRigidBody(entry.body.get());
    }
    entry.inWorld = false;
    entry.body->setCollisionShape(&emptyShape);
    entry.compound.reset();
  }

  void Build(BodyEntry& entry) {
    std::vector<ColliderEntry*> parts;
    for (auto& collider : colliders) {
      if (collider->body == &entry && !collider->trigger && collider->shapeObject && collider->InPhysics()) {
        parts.push_back(collider.get());
      }
    }
    btCollisionShape* shape = &emptyShape;
    entry.compound.reset();
    if (parts.size() == 1 && parts[0]->offsetPosition == glm::vec3(0.0f) && parts[0]->offsetRotation == glm::quat(1, 0, 0, 0)) {
      shape = parts[0]->shapeObject.get();
    } else if (!parts.empty()) {
      entry.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(parts.size()));
      for (ColliderEntry* part : parts) {
        entry.compound->addChildShape(BulletPose(part->offsetPosition, part->offsetRotation), part->shapeObject.get());
      }
      shape = entry.compound.get();
    }
    entry.hasParts = !parts.empty();

    RigidBody& rigidbody = *entry.rigidbody;
    const Transform& t = rigidbody.transform();
    if (!entry.body) {
      btRigidBody::btRigidBodyConstructionInfo info(rigidbody.bodyMass, nullptr, shape);
      entry.body = std::make_unique<btRigidBody>(info);
      entry.body->setUserPointer(&entry);
      entry.body->setUserIndex(BodyObject);
      Record(entry, t.Position(), t.Rotation());
      entry.body->setWorldTransform(BulletPose(entry.recordedPosition, entry.recordedRotation));
      entry.body->setInterpolationWorldTransform(entry.body->getWorldTransform());
      entry.body->setLinearVelocity(ToBullet(rigidbody.linearVelocity));
      entry.body->setAngularVelocity(ToBullet(rigidbody.spin));
    } else {
      entry.body->setCollisionShape(shape);
    }
    entry.layer = rigidbody.Owner().Layer();
    ApplyBodySettings(entry);
    AddToWorld(entry);
    entry.rebuild = false;
    ApplyGravity(entry);
    for (const Push& push : std::exchange(entry.waitingPushes, {})) ApplyPush(entry, push);
  }

  void AddToWorld(BodyEntry& entry) {
    int group = entry.hasParts ? static_cast<int>(1u << entry.layer) : 0;
    int mask = entry.hasParts ? static_cast<int>(layers.CollisionMask(entry.layer)) : 0;
    world.addRigidBody(entry.body.get(), group, mask);
    entry.inWorld = true;
  }

  void Record(BodyEntry& entry, glm::vec3 position, glm::quat rotation) {
    entry.recordedPosition = position;
    entry.recordedRotation = rotation;
  }

  // ---- body settings ----

  btVector3 Inertia(const BodyEntry& entry) const {
    btVector3 inertia(0, 0, 0);
    if (entry.hasParts) entry.body->getCollisionShape()->calculateLocalInertia(entry.rigidbody->bodyMass, inertia);
    return inertia;
  }

  void ApplyBodySettings(BodyEntry& entry) {
    RigidBody& rigidbody = *entry.rigidbody;
    btRigidBody& body = *entry.body;
    bool wasKinematic = body.isKinematicObject();
    int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (rigidbody.kinematic) {
      body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
      body.setMassProps(0, btVector3(0, 0, 0));
      body.setLinearVelocity(btVector3(0, 0, 0));
      body.setAngularVelocity(btVector3(0, 0, 0));
      body.forceActivationState(DISABLE_DEACTIVATION);
      if (!wasKinematic) HoldAtTransform(entry);
    } else {
      body.setCollisionFlags(flags);
      body.setMassProps(rigidbody.bodyMass, Inertia(entry));
      if (wasKinematic) {
        body.forceActivationState(ACTIVE_TAG);
        HoldAtTransform(entry);
      }
      body.activate(true);
    }
    body.updateInertiaTensor();
    if (wasKinematic != rigidbody.kinematic && entry.inWorld) {
      // Bullet files a body as moving or not when it is added.
      world.removeRigidBody(&body);
      AddToWorld(entry);
    }
    body.setDamping(Damping(rigidbody.linearDrag), Damping(rigidbody.rotationalDrag));
    body.setSleepingThresholds(rigidbody.linearSleepThreshold, rigidbody.angularSleepThreshold);
    auto free = [](bool locked) { return locked ? 0.0f : 1.0f; };
    const LockedAxes& locked = rigidbody.locked;
    body.setLinearFactor(btVector3(free(locked.positionX), free(locked.positionY), free(locked.positionZ)));
    body.setAngularFactor(btVector3(free(locked.rotationX), free(locked.rotationY), free(locked.rotationZ)));
    ApplyContinuous(entry);
    ApplyGravity(entry);
  }

  // The body takes its transform's pose, at rest: what a kinematic switch
  // keeps, including an extrapolated pose the transform shows.
  void HoldAtTransform(BodyEntry& entry) {
    const Transform& t = entry.rigidbody->transform();
    Record(entry, t.Position(), t.Rotation());
    btTransform pose = BulletPose(entry.recordedPosition, entry.recordedRotation);
    entry.body->setWorldTransform(pose);
    entry.body->setInterpolationWorldTransform(pose);
  }

  void ApplyContinuous(BodyEntry& entry) {
    btRigidBody& body = *entry.body;
    if (!entry.rigidbody->continuous || !entry.hasParts) {
      body.setCcdMotionThreshold(0);
      body.setCcdSweptSphereRadius(0);
      return;
    }
    btVector3 low, high;
    body.getCollisionShape()->getAabb(btTransform::getIdentity(), low, high);
    btVector3 size = high - low;
    float smallest = std::max(1e-3f, static_cast<float>(std::min({size.x(), size.y(), size.z()})));
    body.setCcdMotionThreshold(0.5f * smallest);
    body.setCcdSweptSphereRadius(0.4f * smallest);
  }

  void ApplyGravity(BodyEntry& entry) {
    btRigidBody& body = *entry.body;
    if (entry.rigidbody->gravityOn && !entry.rigidbody->kinematic) {
      body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
      body.setGravity(world.getGravity());
    } else {
      body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
      body.setGravity(btVector3(0, 0, 0));
    }
  }

  void ApplyPush(BodyEntry& entry, const Push& push) {
    btRigidBody& body = *entry.body;
    if (body.isKinematicObject()) return;
    float mass = entry.rigidbody->bodyMass;
    btVector3 v = ToBullet(push.vector);
    if (push.torque) {
      switch (push.kind) {
        case PushKind::Force: body.applyTorque(v); break;
        case PushKind::Impulse: body.applyTorqueImpulse(v); break;
        case PushKind::VelocityChange: body.setAngularVelocity(body.getAngularVelocity() + v * body.getAngularFactor()); break;
      }
    } else {
      bool continuous = push.kind == PushKind::Force;
      if (push.kind == PushKind::VelocityChange) v *= mass;
      if (push.atPoint) {
        btVector3 arm = ToBullet(*push.atPoint) - body.getCenterOfMassPosition();
        continuous ? body.applyForce(v, arm) : body.applyImpulse(v, arm);
      } else {
        continuous ? body.applyCentralForce(v) : body.applyCentralImpulse(v);
      }
    }
    body.activate(true);
  }

  // ---- bringing the components in ----

  void Sync() {
    TakePending();
    bool refilter = layersVersion != layers.Version();
    layersVersion = layers.Version();
    for (auto& entry : colliders) SyncCollider(*entry, refilter);
    for (auto& entry : bodies) SyncBody(*entry, refilter);
  }

  void SyncCollider(ColliderEntry& entry, bool refilter) {
    Collider& collider = *entry.collider;
    if (!entry.InPhysics()) return;  // destroyed this frame; it leaves at its OnDisabled
    BodyEntry* body = AttachedBody(entry);
    bool trigger = collider.isTrigger;
    Collider::Shape shape = collider.GetShape();
    glm::vec3 scale = glm::abs(collider.transform().WorldScale());
    int layer = collider.Owner().Layer();

    bool reshape = !entry.shapeObject || !(shape == entry.shape) || scale != entry.scale;
    bool regroup = body != entry.body || trigger != entry.trigger;
    bool wasPart = entry.body && !entry.trigger;
    if ((reshape || regroup) && wasPart) Dismantle(*entry.body);
    if (reshape || regroup || refilter || layer != entry.layer) TakeOutObject(entry);
    if (reshape) {
      entry.shapeObject = MakeShape(shape, scale);
      entry.shapeObject->setUserPointer(&entry);
    }
    entry.body = body;
    entry.trigger = trigger;
    entry.layer = layer;
    entry.shape = shape;
    entry.scale = scale;

    if (entry.OwnsObject()) {
      if (entry.object) {
        PlaceObject(entry, false);
      } else {
        MakeObject(entry);
      }
      return;
    }
    glm::vec3 offsetPosition;
    glm::quat offsetRotation;
    RelativePose(collider.transform(), body->rigidbody->transform(), shape.center, offsetPosition, offsetRotation);
    if (offsetPosition != entry.offsetPosition || offsetRotation != entry.offsetRotation || regroup) {
      entry.offsetPosition = offsetPosition;
      entry.offsetRotation = offsetRotation;
      Dismantle(*body);
    }
  }

  // A body on the collider's own object is the nearest there can be.
  BodyEntry* AttachedBody(const ColliderEntry& entry) const {
    const BodyEntry* current = entry.body;
    if (current && !current->leaving && current->rigidbody->IsAlive() &&
        &current->rigidbody->Owner() == &entry.collider->Owner()) {
      return entry.body;
    }
    return FindBody(entry.collider->Body());
  }

  void SyncBody(BodyEntry& entry, bool refilter) {
    if (entry.leaving || !entry.rigidbody->IsAlive()) return;
    if (entry.body && (refilter || entry.rigidbody->Owner().Layer() != entry.layer)) Dismantle(entry);
    if (entry.rebuild) Build(entry);
    FollowTransform(entry);
  }

  // A transform moved by game code since the last step teleports its body.
  void FollowTransform(BodyEntry& entry) {
    const Transform& t = entry.rigidbody->transform();
    glm::vec3 position = t.Position();
    glm::quat rotation = t.Rotation();
    if (position == entry.recordedPosition && rotation == entry.recordedRotation) return;
    Record(entry, position, rotation);
    btTransform pose = BulletPose(position, rotation);
    entry.body->setWorldTransform(pose);
    entry.body->setInterpolationWorldTransform(pose);
    entry.moved = false;
    entry.body->activate(true);
  }

  // ---- the step ----

  void Simulate() {
    stepping = true;
    Sync();
    for (auto& entry : bodies) {
      if (!entry->body) continue;
      entry->velocityBeforeStep = ToGlm(entry->body->getLinearVelocity());
    }
    world.stepSimulation(StepSeconds, 0, StepSeconds);
    ++steps;
    WriteBack();
    std::vector<ContactTracker::Pair> overlaps = GatherOverlaps();
    std::vector<ContactTracker::Contact> contacts = NewContacts(tracker.Touching(TouchingPairs()));
    tracker.Deliver(overlaps, contacts);
    stepping = false;
    TakePending();
  }

  void WriteBack() {
    for (auto& entry : bodies) {
      if (!entry->body || entry->leaving || !entry->rigidbody->IsAlive()) continue;
      btRigidBody& body = *entry->body;
      bool moving = body.isKinematicObject() ? entry->moved : body.isActive();
      entry->moved = false;
      if (!moving) continue;
      Transform& t = entry->rigidbody->transform();
      t.SetPosition(ToGlm(body.getWorldTransform().getOrigin()));
      t.SetRotation(ToGlm(body.getWorldTransform().getRotation()));
      Record(*entry, t.Position(), t.Rotation());
    }
  }

  // The collider of a shape met in a query: a collider's own shape, or a
  // part of a body's compound.
  ColliderEntry* ColliderOf(const btCollisionObjectWrapper* wrapper) const {
    return FindCollider(wrapper->getCollisionShape());
  }

  struct OverlapTest : btCollisionWorld::ContactResultCallback {
    const Impl& impl;
    std::vector<ContactTracker::Pair>& found;
    OverlapTest(const Impl& impl, std::vector<ContactTracker::Pair>& found) : impl(impl), found(found) {}
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int, const btCollisionObjectWrapper* b, int,
                             int) override {
      if (point.getDistance() > 0) return 0;
      impl.AddOverlap(impl.ColliderOf(a), impl.ColliderOf(b), found);
      return 0;
    }
  };

  void AddOverlap(ColliderEntry* a, ColliderEntry* b, std::vector<ContactTracker::Pair>& found) const {
    if (!a || !b || a == b || !a->InPhysics() || !b->InPhysics()) return;
    if (!a->body && !b->body) return;  // two static colliders
    if (a->body && a->body == b->body) return;  // parts of one body
    if (!layers.Collide(a->layer, b->layer)) return;
    if (a->id > b->id) std::swap(a, b);
    found.push_back({a->id, b->id, a->collider, b->collider});
  }

  // Overlaps at the poses the step ended with. A pair whose other side
  // sleeps and whose trigger stayed put keeps last step's answer; an object
  // whose bounds lie wholly inside a box trigger overlaps it without a test.
  std::vector<ContactTracker::Pair> GatherOverlaps() {
    std::vector<ContactTracker::Pair> found;
    bool anyTrigger = false;
    for (auto& entry : colliders) {
      if (!entry->object || !entry->trigger) continue;
      anyTrigger = true;
      if (entry->body && entry->InPhysics()) PlaceObject(*entry, false);
    }
    if (!anyTrigger) {
      keptOverlaps.clear();
      return found;
    }
    world.updateAabbs();
    world.computeOverlappingPairs();
    btBroadphasePairArray& pairs = world.getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
      auto* a = static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
      auto* b = static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
      if (IsTriggerObject(a)) {
        GatherPair(a, b, found);
      } else if (IsTriggerObject(b)) {
        GatherPair(b, a, found);
      }
    }
    std::erase_if(keptOverlaps, [this](const auto& kept) { return kept.second.step != steps; });
    return found;
  }

  void GatherPair(btCollisionObject* trigger, btCollisionObject* other, std::vector<ContactTracker::Pair>& found) {
    auto* triggerEntry = static_cast<ColliderEntry*>(trigger->getUserPointer());
    std::uint64_t otherId = 0;
    long otherPlaced = -1;
    if (other->getUserIndex() == BodyObject) {
      otherId = static_cast<BodyEntry*>(other->getUserPointer())->id;
    } else if (other->getUserIndex() == ColliderObject) {
      auto* otherEntry = static_cast<ColliderEntry*>(other->getUserPointer());
      if (!otherEntry->body && !triggerEntry->body) return;  // two static colliders
      otherId = otherEntry->id;
      otherPlaced = otherEntry->placedStep;
    } else {
      return;
    }
    bool settled = !other->isActive() && triggerEntry->placedStep < steps && otherPlaced < steps;
    KeptOverlap& kept = keptOverlaps[{triggerEntry->id, otherId}];
    if (!(settled && kept.settled && kept.step == steps - 1)) {
      kept.pairs.clear();
      if (!InsideBox(trigger, other, kept.pairs)) {
        OverlapTest test(*this, kept.pairs);
        TestOverlap(trigger, other, test);
      }
    }
    kept.step = steps;
    kept.settled = settled;
    found.insert(found.end(), kept.pairs.begin(), kept.pairs.end());
  }

  // Whether `other`'s bounds lie inside the box of `trigger`; if so its
  // colliders overlap the trigger, and they are added.
  bool InsideBox(btCollisionObject* trigger, btCollisionObject* other, std::vector<ContactTracker::Pair>& found) const {
    if (trigger->getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
    auto* box = static_cast<const btBoxShape*>(trigger->getCollisionShape());
    btVector3 half = box->getHalfExtentsWithoutMargin();
    btVector3 low, high;
    other->getCollisionShape()->getAabb(other->getWorldTransform(), low, high);
    btTransform toBox = trigger->getWorldTransform().inverse();
    for (int corner = 0; corner < 8; ++corner) {
      btVector3 point(corner & 1 ? high.x() : low.x(), corner & 2 ? high.y() : low.y(), corner & 4 ? high.z() : low.z());
      btVector3 local = toBox * point;
      if (std::abs(local.x()) > half.x() || std::abs(local.y()) > half.y() || std::abs(local.z()) > half.z()) return false;
    }
    auto* triggerEntry = static_cast<ColliderEntry*>(trigger->getUserPointer());
    const btCollisionShape* shape = other->getCollisionShape();
    if (!shape->isCompound()) {
      AddOverlap(triggerEntry, FindCollider(shape), found);
      return true;
    }
    auto* compound = static_cast<const btCompoundShape*>(shape);
    for (int i = 0; i < compound->getNumChildShapes(); ++i) AddOverlap(triggerEntry, FindCollider(compound->getChildShape(i)), found);
    return true;
  }

  // Bullet's pair test finds nothing against a compound, so each part is
  // tested on its own through the probe.
  void TestOverlap(btCollisionObject* trigger, btCollisionObject* other, OverlapTest& test) {
    if (!other->getCollisionShape()->isCompound()) {
      world.contactPairTest(trigger, other, test);
      return;
    }
    auto* compound = static_cast<btCompoundShape*>(other->getCollisionShape());
    btVector3 triggerLow, triggerHigh;
    trigger->getCollisionShape()->getAabb(trigger->getWorldTransform(), triggerLow, triggerHigh);
    for (int i = 0; i < compound->getNumChildShapes(); ++i) {
      btTransform pose = other->getWorldTransform() * compound->getChildTransform(i);
      btVector3 low, high;
      compound->getChildShape(i)->getAabb(pose, low, high);
      if (!TestAabbAgainstAabb2(triggerLow, triggerHigh, low, high)) continue;
      probe.setCollisionShape(compound->getChildShape(i));
      probe.setWorldTransform(pose);
      world.contactPairTest(trigger, &probe, test);
    }
  }

  ColliderEntry* PartOf(const btCollisionObject* object, int index) const {
    const btCollisionShape* shape = object->getCollisionShape();
    if (shape->isCompound()) {
      auto* compound = static_cast<const btCompoundShape*>(shape);
      if (index < 0 || index >= compound->getNumChildShapes()) return nullptr;
      shape = compound->getChildShape(index);
    }
    return FindCollider(shape);
  }

  static glm::vec3 VelocityBeforeStep(const ColliderEntry* entry) {
    return entry->body ? entry->body->velocityBeforeStep : glm::vec3(0.0f);
  }

  // Calls `visit` for each touching point of a manifold (a dynamic body on
  // one side at least) with its pair of colliders, the smaller id first, and
  // its normal from the second towards the first. With `firstOnly`, a
  // manifold between two single shapes stops at its first point.
  template <typename Visit>
  void ForEachTouch(const btPersistentManifold& manifold, bool firstOnly, Visit&& visit) const {
    const btCollisionObject* body0 = manifold.getBody0();
    const btCollisionObject* body1 = manifold.getBody1();
    bool parts = body0->getCollisionShape()->isCompound() || body1->getCollisionShape()->isCompound();
    for (int p = 0; p < manifold.getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold.getContactPoint(p);
      if (point.getDistance() > ContactDistance) continue;
      ColliderEntry* a = PartOf(body0, point.m_index0);
      ColliderEntry* b = PartOf(body1, point.m_index1);
      if (!a || !b || !a->InPhysics() || !b->InPhysics()) continue;
      bool aMoves = a->body && !a->body->rigidbody->kinematic;
      bool bMoves = b->body && !b->body->rigidbody->kinematic;
      if (!aMoves && !bMoves) continue;
      glm::vec3 normal = ToGlm(point.m_normalWorldOnB);  // from b towards a
      if (a->id > b->id) {
        std::swap(a, b);
        normal = -normal;
      }
      visit(*a, *b, point, normal);
      if (firstOnly && !parts) return;
    }
  }

  std::vector<ContactTracker::Key> TouchingPairs() const {
    std::vector<ContactTracker::Key> keys;
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
      ForEachTouch(*dispatcher.getManifoldByIndexInternal(m), true,
                   [&](ColliderEntry& a, ColliderEntry& b, const btManifoldPoint&, glm::vec3) { keys.emplace_back(a.id, b.id); });
    }
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
  }

  static glm::vec3 VelocityBeforeStep(const ColliderEntry& entry) {
    return entry.body ? entry.body->velocityBeforeStep : glm::vec3(0.0f);
  }

  // The points of the pairs that started touching this step.
  std::vector<ContactTracker::Contact> NewContacts(const std::vector<ContactTracker::Key>& started) const {
    if (started.empty()) return {};
    std::map<ContactTracker::Key, ContactTracker::Contact> found;
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
      ForEachTouch(*dispatcher.getManifoldByIndexInternal(m), false,
                   [&](ColliderEntry& a, ColliderEntry& b, const btManifoldPoint& point, glm::vec3 normal) {
                     ContactTracker::Key key{a.id, b.id};
                     if (!std::binary_search(started.begin(), started.end(), key)) return;
                     auto& contact = found[key];
                     contact.pair = {a.id, b.id, a.collider, b.collider};
                     contact.velocityA = VelocityBeforeStep(a);
                     contact.velocityB = VelocityBeforeStep(b);
                     contact.points.push_back({ToGlm(point.getPositionWorldOnB()), normal, point.getDistance()});
                   });
    }
    std::vector<ContactTracker::Contact> contacts;
    for (auto& [key, contact] : found) contacts.push_back(std::move(contact));
    return contacts;
  }

  // ---- extrapolation ----

  // Game time past the last step, in steps.
  float Alpha() const {
    const FrameClock& clock = game.Frame();
    return std::clamp(static_cast<float>((clock.gameSeconds - clock.physicsSeconds) / StepSeconds), 0.0f, 1.0f);
  }

  bool StepDue() const {
    const FrameClock& clock = game.Frame();
    return clock.gameSeconds - clock.physicsSeconds + StepSlack >= StepSeconds;
  }

  void Extrapolate() {
    float alpha = Alpha();
    for (auto& entry : bodies) {
      if (!entry->body || entry->leaving || !entry->rigidbody->IsAlive() || !entry->rigidbody->extrapolate) continue;
      btRigidBody& body = *entry->body;
      if (body.isKinematicObject() || !body.isActive()) continue;
      btTransform shown;
      btTransformUtil::integrateTransform(body.getWorldTransform(), body.getLinearVelocity(), body.getAngularVelocity(),
                                          alpha * StepSeconds, shown);
      Transform& t = entry->rigidbody->transform();
      t.SetPosition(ToGlm(shown.getOrigin()));
      t.SetRotation(ToGlm(shown.getRotation()));
      Record(*entry, t.Position(), t.Rotation());
    }
  }

  // ---- ray casts ----

  struct RayTest : btCollisionWorld::RayResultCallback {
    const Impl& impl;
    btVector3 from, to;
    int layerMask;
    bool includeTriggers;
    bool all;
    std::vector<RayHit> hits;

    RayTest(const Impl& impl, btVector3 from, btVector3 to, int layerMask, bool includeTriggers, bool all)
        : impl(impl), from(from), to(to), layerMask(layerMask), includeTriggers(includeTriggers), all(all) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
      auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      return object->getUserIndex() == ColliderObject || object->getUserIndex() == BodyObject;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
      int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
      ColliderEntry* entry = impl.PartOf(result.m_collisionObject, part);
      if (!entry || !entry->InPhysics()) return m_closestHitFraction;
      if (!((static_cast<unsigned>(layerMask) >> entry->collider->Owner().Layer()) & 1u)) return m_closestHitFraction;
      if (entry->trigger && !includeTriggers) return m_closestHitFraction;
      btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                            : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
      RayHit hit;
      hit.collider = entry->collider;
      hit.point = ToGlm(from.lerp(to, result.m_hitFraction));
      hit.normal = glm::normalize(ToGlm(normal));
      hit.distance = static_cast<float>(result.m_hitFraction * (to - from).length());
      if (all) {
        hits.push_back(hit);
        m_collisionObject = result.m_collisionObject;
        return m_closestHitFraction;
      }
      hits.assign(1, hit);
      m_collisionObject = result.m_collisionObject;
      m_closestHitFraction = result.m_hitFraction;
      return result.m_hitFraction;
    }
  };

  std::vector<RayHit> Cast(const Ray& ray, float maxDistance, int layerMask, bool includeTriggers, bool all) {
    if (!stepping) Sync();
    float length = std::clamp(maxDistance, 0.0f, LongestRay);
    if (length <= 0) return {};
    btVector3 from = ToBullet(ray.origin);
    btVector3 to = ToBullet(ray.origin + glm::normalize(ray.direction) * length);
    RayTest test(*this, from, to, layerMask, includeTriggers, all);
    world.rayTest(from, to, test);
    std::stable_sort(test.hits.begin(), test.hits.end(), [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    return std::move(test.hits);
  }

  BodyEntry* Live(const RigidBody& rigidbody) const {
    BodyEntry* entry = FindBody(&rigidbody);
    return entry && entry->body ? entry : nullptr;
  }
};

PhysicsWorld::PhysicsWorld(Game& game) : impl(std::make_unique<Impl>(game)) {
  physicsPhase = game.Phases().physics.Subscribe(*this, [this] {
    Step();
    if (!impl->StepDue()) impl->Extrapolate();
  });
  inputPhase = game.Phases().input.Subscribe(*this, [this] {
    if (!impl->StepDue()) impl->Extrapolate();
  });
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step() { impl->Simulate(); }

long PhysicsWorld::StepCount() const { return impl->steps; }

glm::vec3 PhysicsWorld::Gravity() const { return ToGlm(impl->world.getGravity()); }

void PhysicsWorld::SetGravity(glm::vec3 acceleration) {
  impl->world.setGravity(ToBullet(acceleration));
  for (auto& entry : impl->bodies) {
    if (entry->body) impl->ApplyGravity(*entry);
  }
}

std::optional<RayHit> PhysicsWorld::CastRay(const Ray& ray, float maxDistance, int layerMask, bool includeTriggers) {
  auto hits = impl->Cast(ray, maxDistance, layerMask, includeTriggers, false);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<RayHit> PhysicsWorld::CastRayAll(const Ray& ray, float maxDistance, int layerMask, bool includeTriggers) {
  return impl->Cast(ray, maxDistance, layerMask, includeTriggers, true);
}

void PhysicsWorld::Add(Collider& collider) { impl->AddCollider(collider); }
void PhysicsWorld::Remove(Collider& collider) { impl->RemoveCollider(collider); }
void PhysicsWorld::Add(RigidBody& body) { impl->AddBody(body); }
void PhysicsWorld::Remove(RigidBody& body) { impl->RemoveBody(body); }

void PhysicsWorld::ApplySettings(RigidBody& body) {
  if (auto* entry = impl->Live(body)) impl->ApplyBodySettings(*entry);
}

glm::vec3 PhysicsWorld::Velocity(const RigidBody& body) const {
  auto* entry = impl->Live(body);
  return entry ? ToGlm(entry->body->getLinearVelocity()) : body.linearVelocity;
}

glm::vec3 PhysicsWorld::AngularVelocity(const RigidBody& body) const {
  auto* entry = impl->Live(body);
  return entry ? ToGlm(entry->body->getAngularVelocity()) : body.spin;
}

void PhysicsWorld::SetVelocity(RigidBody& body, glm::vec3 linear, glm::vec3 angular) {
  auto* entry = impl->Live(body);
  if (!entry || entry->body->isKinematicObject()) return;
  entry->body->setLinearVelocity(ToBullet(linear));
  entry->body->setAngularVelocity(ToBullet(angular));
  entry->body->activate(true);
}

bool PhysicsWorld::Pose(const RigidBody& body, glm::vec3& position, glm::quat& rotation) const {
  auto* entry = impl->Live(body);
  if (!entry) return false;
  position = ToGlm(entry->body->getWorldTransform().getOrigin());
  rotation = ToGlm(entry->body->getWorldTransform().getRotation());
  return true;
}

void PhysicsWorld::Teleport(RigidBody& body) {
  auto* entry = impl->Live(body);
  if (!entry) return;
  impl->HoldAtTransform(*entry);
  entry->moved = false;
  entry->body->activate(true);
}

bool PhysicsWorld::Move(RigidBody& body, std::optional<glm::vec3> position, std::optional<glm::quat> rotation) {
  auto* entry = impl->Live(body);
  if (!entry || !entry->body->isKinematicObject()) return false;
  if (!entry->moved) impl->FollowTransform(*entry);
  // The body goes there during the step, with the velocity that takes it there.
  btTransform target = entry->body->getWorldTransform();
  if (position) target.setOrigin(ToBullet(*position));
  if (rotation) target.setRotation(ToBullet(*rotation));
  entry->body->setWorldTransform(target);
  entry->moved = true;
  return true;
}

void PhysicsWorld::Apply(RigidBody& body, const Push& push) {
  auto it = impl->bodyIndex.find(&body);
  if (it == impl->bodyIndex.end()) return;  // out of the world: nothing to push
  Impl::BodyEntry& entry = *it->second;
  if (entry.body) {
    impl->ApplyPush(entry, push);
  } else {
    entry.waitingPushes.push_back(push);
  }
}

bool PhysicsWorld::IsSleeping(const RigidBody& body) const {
  auto* entry = impl->Live(body);
  return entry && entry->body->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::Wake(RigidBody& body) {
  if (auto* entry = impl->Live(body)) entry->body->activate(true);
}

}  // namespace Vessik::Engine::Physics
