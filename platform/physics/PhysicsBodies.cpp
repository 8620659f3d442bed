// Membership, shapes, bodies and their settings, and the sync between the
// components' transforms and the Bullet world (see PhysicsWorldImpl.h).
#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <LinearMath/btTransformUtil.h>

#include "platform/engine/SceneObject.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace Vessik::Engine::Physics {

namespace {

// Frame times add up with rounding, so StepDue lets a step run this much early. Without the slack,
// a remainder of 0.0199995 s would miss a 0.02 s step and wait another frame.
constexpr float StepSlack = 1e-6f;        // as the frame clock's
constexpr float DefaultMargin = 0.04f;
constexpr float WakeReach = 0.05f;  // bodies this near a leaving object wake

// Wakes each sleeping body of ours that the broadphase finds in the box.
struct SleeperWaker : btBroadphaseAabbCallback {
  bool process(const btBroadphaseProxy* proxy) override {
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    // The colliders' own objects are filed as asleep too, see MakeObject. The user index keeps
    // them out, so that only real bodies are woken.
    if (object->getUserIndex() == BodyObject && object->getActivationState() == ISLAND_SLEEPING) object->activate(true);
    return true;
  }
};

// Drag (v scaled by 1 / (1 + drag × dt) per step) as Bullet damping.
float Damping(float drag) {
  if (drag <= 0) return 0;
  // Bullet multiplies the velocity by (1 - damping) to the power dt each step, so the exponent -1
  // / dt cancels out to the wanted factor. With a step of 0.02 s and drag 1, damping is about 0.63
  // and each step keeps 1 / 1.02, about 0.98, of the velocity.
  return std::clamp(1.0f - std::pow(1.0f + drag * StepSeconds, -1.0f / StepSeconds), 0.0f, 1.0f);
}

// `center` of `child`'s space in the space of `ancestor` (scaled by the
// ancestor's world scale, as a Bullet body is unscaled), and the rotation
// between them; from local values only, so it holds still while the
// ancestor moves.
void RelativePose(const Transform& child, const Transform& ancestor, glm::vec3 center, glm::vec3& position, glm::quat& rotation) {
  glm::vec3 point = center;
  glm::quat turn(1, 0, 0, 0);
  // Climbs from the child to just below the ancestor, applying each level's scale, then rotation,
  // then position. A center of (1, 0, 0) under a local scale of 2 and a local position of (0, 3,
  // 0) becomes (2, 3, 0). When both are the same transform the loop does not run and only the
  // ancestor's scale applies.
  for (const Transform* at = &child; at && at != &ancestor; at = at->Parent()) {
    point = at->LocalPosition() + at->LocalRotation() * (at->LocalScale() * point);
    turn = at->LocalRotation() * turn;
  }
  position = ancestor.WorldScale() * point;
  rotation = turn;
}

}  // namespace

// ---- membership ----

void PhysicsWorld::Impl::AddCollider(Collider& collider) {
  // Adding twice is harmless: the first entry and its id stay. During a step a new entry goes to a
  // waiting list, so that the main list does not change until TakePending. The index can hold a
  // plain pointer because moving the owning pointer does not move the entry.
  if (colliderIndex.contains(&collider)) return;
  auto entry = std::make_unique<ColliderEntry>();
  entry->id = nextId++;
  entry->collider = &collider;
  colliderIndex[&collider] = entry.get();
  (stepping ? addedColliders : colliders).push_back(std::move(entry));
}

void PhysicsWorld::Impl::RemoveCollider(Collider& collider) {
  auto it = colliderIndex.find(&collider);
  if (it == colliderIndex.end()) return;
  ColliderEntry* entry = it->second;
  // The index forgets the component at once, so enabling it again before TakePending makes a fresh
  // entry with a new id beside the leaving one.
  colliderIndex.erase(it);
  // An entry still in the waiting list has no shape or Bullet object yet, so it can be freed on
  // the spot.
  if (std::erase_if(addedColliders, [&](const auto& added) { return added.get() == entry; })) return;
  entry->leaving = true;
  ++layoutVersion;
  leavingColliders.push_back(entry);
  // Outside a step the Bullet side goes right away, while the entry itself stays listed as leaving
  // until TakePending frees it. During a step Bullet may be using the object, so both wait.
  if (!stepping) LeaveBullet(*entry);
}

void PhysicsWorld::Impl::AddBody(RigidBody& rigidbody) {
  if (bodyIndex.contains(&rigidbody)) return;
  auto entry = std::make_unique<BodyEntry>();
  entry->id = nextId++;
  entry->rigidbody = &rigidbody;
  bodyIndex[&rigidbody] = entry.get();
  // Every collider compares this number in Unchanged, so a body coming or going makes each of them
  // look for its attached body again.
  ++bodiesVersion;
  (stepping ? addedBodies : bodies).push_back(std::move(entry));
}

void PhysicsWorld::Impl::RemoveBody(RigidBody& rigidbody) {
  auto it = bodyIndex.find(&rigidbody);
  if (it == bodyIndex.end()) return;
  BodyEntry* entry = it->second;
  bodyIndex.erase(it);
  ++bodiesVersion;
  // The velocities go back into the component, since Build starts a new Bullet body from them. A
  // body disabled and enabled again therefore keeps its motion.
  if (entry->body) {
    rigidbody.linearVelocity = ToGlm(entry->body->getLinearVelocity());
    rigidbody.spin = ToGlm(entry->body->getAngularVelocity());
  }
  if (std::erase_if(addedBodies, [&](const auto& added) { return added.get() == entry; })) return;
  entry->leaving = true;
  ++layoutVersion;
  leavingBodies.push_back(entry);
  if (!stepping) TakeOut(*entry);
}

void PhysicsWorld::Impl::LeaveBullet(ColliderEntry& entry) {
  // A solid part's shape is used by its body, so the body must let go of it before the entry,
  // which owns the shape, is freed. A trigger is never part of a body's shape.
  if (entry.body && !entry.trigger) Dismantle(*entry.body);
  TakeOutObject(entry);
}

void PhysicsWorld::Impl::TakePending() {
  // The order matters: colliders leave first, while the bodies they point to still exist, then the
  // bodies leave, then the remaining colliders drop pointers to them, and only then are the
  // entries freed. Calling LeaveBullet or TakeOut a second time on an entry that left outside a
  // step does no harm.
  if (!leavingColliders.empty() || !leavingBodies.empty()) {
    std::vector<std::uint64_t> forgotten;
    for (ColliderEntry* entry : std::exchange(leavingColliders, {})) {
      LeaveBullet(*entry);
      forgotten.push_back(entry->id);
    }
    for (BodyEntry* entry : std::exchange(leavingBodies, {})) TakeOut(*entry);
    // Uses the ids gathered above, so the tracker drops these pairs without raising trigger exits.
    tracker.Forget(forgotten);
    for (auto& collider : colliders) {
      // Static, or another body's, at the next sync.
      if (collider->body && collider->body->leaving) collider->body = nullptr;
    }
    std::erase_if(colliders, [](const auto& entry) { return entry->leaving; });
    std::erase_if(bodies, [](const auto& entry) { return entry->leaving; });
  }
  for (auto& entry : addedColliders) colliders.push_back(std::move(entry));
  addedColliders.clear();
  for (auto& entry : addedBodies) bodies.push_back(std::move(entry));
  addedBodies.clear();
}

PhysicsWorld::Impl::BodyEntry* PhysicsWorld::Impl::FindBody(const RigidBody* rigidbody) const {
  if (!rigidbody) return nullptr;
  auto it = bodyIndex.find(rigidbody);
  return it == bodyIndex.end() || it->second->leaving ? nullptr : it->second;
}

PhysicsWorld::Impl::ColliderEntry* PhysicsWorld::Impl::FindCollider(const btCollisionShape* shape) const {
  // SyncCollider stores the entry in each shape it makes. The compound shapes of Build carry no
  // such pointer, so a compound gives null and callers need the child shape.
  return shape ? static_cast<ColliderEntry*>(shape->getUserPointer()) : nullptr;
}

PhysicsWorld::Impl::BodyEntry* PhysicsWorld::Impl::Live(const RigidBody& rigidbody) const {
  // Null until the first Build has made the Bullet body. A dismantled body still counts, as it
  // keeps its btRigidBody.
  BodyEntry* entry = FindBody(&rigidbody);
  return entry && entry->body ? entry : nullptr;
}

// ---- shapes and objects ----

std::unique_ptr<btCollisionShape> PhysicsWorld::Impl::MakeShape(const Collider::Shape& shape, glm::vec3 scale) {
  std::unique_ptr<btCollisionShape> made;
  switch (shape.kind) {
    case Collider::Kind::Box: {
      // A flat or zero size is raised to a tiny half extent, as Bullet needs some thickness.
      glm::vec3 half = glm::max(glm::abs(shape.size) * scale * 0.5f, glm::vec3(1e-4f));
      auto box = std::make_unique<btBoxShape>(ToBullet(half));
      // The margin lies inside the box and must stay well below its half extents. A smallest half
      // extent of 0.5 gives the default 0.04, one of 0.05 gives 0.01.
      box->setMargin(std::min(DefaultMargin, 0.2f * std::min({half.x, half.y, half.z})));
      made = std::move(box);
      break;
    }
    case Collider::Kind::Sphere:
      made = std::make_unique<btSphereShape>(std::max(1e-4f, shape.radius * std::max({scale.x, scale.y, scale.z})));
      break;
    case Collider::Kind::Capsule: {
      int axis = std::clamp(shape.direction, 0, 2);
      // The two axes across the capsule set its radius and the axis along it sets its length. With
      // direction 1, radius 0.5, height 2 and scale (1, 3, 2), the radius is 0.5 × 2 = 1 and the
      // cylinder is 2 × 3 - 2 × 1 = 4.
      float radius = std::max(1e-4f, shape.radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]));
      // Bullet's capsule height leaves out the caps. A height shorter than both caps gives 0,
      // which makes the shape a sphere.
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
      // The scale is baked into the points, so a new scale needs a new hull. Passing false puts
      // off the bounds, which are computed once after the last point.
      for (glm::vec3 point : *shape.vertices) hull->addPoint(ToBullet(point * scale), false);
      hull->recalcLocalAabb();
      hull->optimizeConvexHull();
      made = std::move(hull);
      break;
    }
  }
  return made;
}

// Wakes the sleeping bodies whose bounds meet `object`'s, before it leaves
// the world: nothing stays asleep in the air where it was. The broadphase
// finds them, so many leaving at once do not each pass over every body.
void PhysicsWorld::Impl::WakeAround(const btCollisionObject& object) {
  btVector3 low, high;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
  btVector3 reach(WakeReach, WakeReach, WakeReach);
  SleeperWaker waker;
  broadphase.aabbTest(low - reach, high + reach, waker);
}

void PhysicsWorld::Impl::TakeOutObject(ColliderEntry& entry) {
  if (!entry.object) return;
  // Must come before the removal, while the object still has its shape and pose. Bullet does not
  // wake the neighbours of a removed object by itself.
  WakeAround(*entry.object);
  world.removeCollisionObject(entry.object.get());
  ++layoutVersion;
  entry.object.reset();
}

void PhysicsWorld::Impl::PlaceObject(ColliderEntry& entry, bool force) {
  const Transform& t = entry.collider->transform();
  glm::vec3 position = t.PointToWorld(entry.shape.center);
  glm::quat rotation = t.Rotation();
  // Exact comparison is meant here: an unmoved collider gives the same numbers again and skips the
  // bounds update. MakeObject forces the placement because a new object has no pose yet.
  if (!force && position == entry.posedPosition && rotation == entry.posedRotation) return;
  entry.posedPosition = position;
  entry.posedRotation = rotation;
  entry.placedStep = steps;
  entry.object->setWorldTransform(BulletPose(position, rotation));
  // There is no broadphase handle until the object is added to the world, and adding computes the
  // bounds from the pose set here.
  if (entry.object->getBroadphaseHandle()) world.updateSingleAabb(entry.object.get());
}

void PhysicsWorld::Impl::MakeObject(ColliderEntry& entry) {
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
  // Placed before it is added, so that the broadphase files it at its real position. The layer bit
  // is shifted as unsigned because layer 31 uses the sign bit of an int.
  PlaceObject(entry, true);
  world.addCollisionObject(entry.object.get(), static_cast<int>(1u << entry.layer),
                           static_cast<int>(layers.CollisionMask(entry.layer)));
  ++layoutVersion;
}

// Takes a body out of the world and off its parts' shapes, so that they can change.
void PhysicsWorld::Impl::Dismantle(BodyEntry& entry) {
  TakeOut(entry);
  // The next SyncBody sees this mark and calls Build, which gives the body its new shape and adds
  // it to the world again.
  entry.rebuild = true;
}

void PhysicsWorld::Impl::TakeOut(BodyEntry& entry) {
  if (!entry.body) return;
  if (entry.inWorld) {
    WakeAround(*entry.body);
    world.removeRigidBody(entry.body.get());
    ++layoutVersion;
  }
  entry.inWorld = false;
  // The body is switched to the shared empty shape before its compound is freed, so it never
  // points to a dead shape. The btRigidBody itself stays and carries its velocities into the next
  // Build.
  entry.body->setCollisionShape(&emptyShape);
  entry.compound.reset();
}

void PhysicsWorld::Impl::Build(BodyEntry& entry, PartsByBody& partsByBody) {
  // The parts of all bodies are gathered in one pass, at the first Build of a sync, and reused by
  // the later ones. Rebuilding many bodies thus does not scan every collider for each of them.
  if (!partsByBody.gathered) {
    for (auto& collider : colliders) {
      if (collider->body && !collider->trigger && collider->shapeObject && collider->InPhysics()) {
        partsByBody.parts[collider->body].push_back(collider.get());
      }
    }
    partsByBody.gathered = true;
  }
  const std::vector<ColliderEntry*>& parts = partsByBody.parts[&entry];
  btCollisionShape* shape = &emptyShape;
  entry.compound.reset();
  // One part sitting exactly at the body's origin needs no compound. Any offset or turn does,
  // because a Bullet body has its shape at its own origin.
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
    // Bullet works out a kinematic body's velocity from the gap between these two poses, so both
    // must start equal or the body would seem to jump.
    entry.body->setInterpolationWorldTransform(entry.body->getWorldTransform());
    entry.body->setLinearVelocity(ToBullet(rigidbody.linearVelocity));
    entry.body->setAngularVelocity(ToBullet(rigidbody.spin));
  } else {
    entry.body->setCollisionShape(shape);
  }
  // The Bullet filter of the whole body comes from the layer of the body's own object, not from
  // the layers of its parts.
  entry.layer = rigidbody.Owner().Layer();
  ApplyBodySettings(entry);
  AddToWorld(entry);
  entry.rebuild = false;
  ApplyGravity(entry);
  // These pushes were kept until there was a body to take them. They come last, when mass,
  // inertia, locked axes and gravity are set, and run in the order they were given.
  for (const Push& push : std::exchange(entry.waitingPushes, {})) ApplyPush(entry, push);
}

void PhysicsWorld::Impl::AddToWorld(BodyEntry& entry) {
  // A body without parts gets an empty group and mask, so it pairs with nothing but still moves
  // under gravity and pushes.
  int group = entry.hasParts ? static_cast<int>(1u << entry.layer) : 0;
  int mask = entry.hasParts ? static_cast<int>(layers.CollisionMask(entry.layer)) : 0;
  world.addRigidBody(entry.body.get(), group, mask);
  entry.inWorld = true;
  ++layoutVersion;
}

void PhysicsWorld::Impl::Record(BodyEntry& entry, glm::vec3 position, glm::quat rotation) {
  entry.recordedPosition = position;
  entry.recordedRotation = rotation;
  // Taken after the pose was read or written. FollowTransform compares it to tell our own writes
  // from a move by game code.
  entry.recordedVersion = entry.rigidbody->transform().PoseVersion();
}

// ---- body settings ----

btVector3 PhysicsWorld::Impl::Inertia(const BodyEntry& entry) const {
  btVector3 inertia(0, 0, 0);
  // Without parts the inertia stays zero, which Bullet treats as infinite: torques then do not
  // turn the body.
  if (entry.hasParts) entry.body->getCollisionShape()->calculateLocalInertia(entry.rigidbody->bodyMass, inertia);
  return inertia;
}

void PhysicsWorld::Impl::ApplyBodySettings(BodyEntry& entry) {
  RigidBody& rigidbody = *entry.rigidbody;
  btRigidBody& body = *entry.body;
  // Read before the flags change, because the steps below depend on whether this call switches the
  // body's kind.
  bool wasKinematic = body.isKinematicObject();
  ++layoutVersion;
  int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (rigidbody.kinematic) {
    body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.setMassProps(0, btVector3(0, 0, 0));
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    // A kinematic body must not fall asleep, or Bullet would stop following its moves.
    body.forceActivationState(DISABLE_DEACTIVATION);
    if (!wasKinematic) HoldAtTransform(entry);
  } else {
    body.setCollisionFlags(flags);
    body.setMassProps(rigidbody.bodyMass, Inertia(entry));
    if (wasKinematic) {
      // Only the forced call can replace DISABLE_DEACTIVATION. The plain activate below would
      // leave it in place and the body could never sleep again.
      body.forceActivationState(ACTIVE_TAG);
      HoldAtTransform(entry);
    }
    body.activate(true);
  }
  // The world-space inertia is derived from the mass properties and the pose, so it is refreshed
  // after both are set.
  body.updateInertiaTensor();
  // Build calls this while the body is still out of the world and adds it afterwards, so the check
  // on inWorld avoids adding it twice.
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
void PhysicsWorld::Impl::HoldAtTransform(BodyEntry& entry) {
  const Transform& t = entry.rigidbody->transform();
  Record(entry, t.Position(), t.Rotation());
  btTransform pose = BulletPose(entry.recordedPosition, entry.recordedRotation);
  entry.body->setWorldTransform(pose);
  entry.body->setInterpolationWorldTransform(pose);
}

void PhysicsWorld::Impl::ApplyContinuous(BodyEntry& entry) {
  btRigidBody& body = *entry.body;
  // A motion threshold of 0 turns Bullet's continuous collision off.
  if (!entry.rigidbody->continuous || !entry.hasParts) {
    body.setCcdMotionThreshold(0);
    body.setCcdSweptSphereRadius(0);
    return;
  }
  btVector3 low, high;
  body.getCollisionShape()->getAabb(btTransform::getIdentity(), low, high);
  btVector3 size = high - low;
  float smallest = std::max(1e-3f, static_cast<float>(std::min({size.x(), size.y(), size.z()})));
  // The swept sphere must fit inside the shape, hence 0.4 of the smallest extent where 0.5 would
  // touch its sides. For a box of 1 × 0.2 × 2 the sweep starts once a step moves the body more
  // than 0.1, with a sphere of radius 0.08. The values follow the shape, so Build sets them again
  // through ApplyBodySettings.
  body.setCcdMotionThreshold(0.5f * smallest);
  body.setCcdSweptSphereRadius(0.4f * smallest);
}

void PhysicsWorld::Impl::ApplyGravity(BodyEntry& entry) {
  btRigidBody& body = *entry.body;
  if (entry.rigidbody->gravityOn && !entry.rigidbody->kinematic) {
    body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(world.getGravity());
  } else {
    // Zero gravity alone would not last: Bullet hands out the world's gravity again when a body is
    // added or the world's value changes, unless this flag is set.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(btVector3(0, 0, 0));
  }
}

void PhysicsWorld::Impl::ApplyPush(BodyEntry& entry, const Push& push) {
  btRigidBody& body = *entry.body;
  // Pushes on a kinematic body are dropped, not kept for when it turns dynamic.
  if (body.isKinematicObject()) return;
  float mass = entry.rigidbody->bodyMass;
  btVector3 v = ToBullet(push.vector);
  if (push.torque) {
    switch (push.kind) {
      case PushKind::Force: body.applyTorque(v); break;
      case PushKind::Impulse: body.applyTorqueImpulse(v); break;
      // Setting the velocity directly skips the angular factor that Bullet applies to torques, so
      // it is multiplied in here to respect locked axes.
      case PushKind::VelocityChange: body.setAngularVelocity(body.getAngularVelocity() + v * body.getAngularFactor()); break;
    }
  } else {
    bool continuous = push.kind == PushKind::Force;
    // Turned into an impulse, which Bullet divides by the mass again: a change of 3 on a mass of 2
    // becomes an impulse of 6 and adds 3 to the speed.
    if (push.kind == PushKind::VelocityChange) v *= mass;
    if (push.atPoint) {
      // Bullet wants the point relative to the center of mass, in world axes. A push off the
      // center also turns the body.
      btVector3 arm = ToBullet(*push.atPoint) - body.getCenterOfMassPosition();
      continuous ? body.applyForce(v, arm) : body.applyImpulse(v, arm);
    } else {
      continuous ? body.applyCentralForce(v) : body.applyCentralImpulse(v);
    }
  }
  // A sleeping body would not move from the push, so it is woken.
  body.activate(true);
}

// ---- bringing the components in ----

void PhysicsWorld::Impl::Sync() {
  // Entries that came or left are settled first, then colliders, then bodies. SyncCollider makes
  // the shapes and marks the bodies whose parts changed, and SyncBody builds those bodies from the
  // finished shapes.
  TakePending();
  // Bullet keeps group and mask from the moment an object is added, so a change of the collision
  // table takes every object and body out and adds it again.
  bool refilter = layersVersion != layers.Version();
  layersVersion = layers.Version();
  for (auto& entry : colliders) SyncCollider(*entry, refilter);
  PartsByBody partsByBody;
  for (auto& entry : bodies) SyncBody(*entry, refilter, partsByBody);
}

// Whether nothing a collider was built from has changed since: its fields,
// its layer, its world pose (which also grows when it or a parent moves to
// another parent) and the bodies there are. At rest this holds every step.
bool PhysicsWorld::Impl::Unchanged(const ColliderEntry& entry, std::uint64_t poseVersion) const {
  const Collider& collider = *entry.collider;
  if (!entry.shapeObject || (entry.OwnsObject() && !entry.object)) return false;
  if (entry.body && (entry.body->leaving || !entry.body->rigidbody->IsAlive())) return false;
  // Shapes of convex meshes compare by pointer and version, not point by point, so this stays
  // cheap for large meshes.
  return poseVersion == entry.poseVersion && entry.bodiesVersion == bodiesVersion && collider.isTrigger == entry.trigger &&
         collider.Owner().Layer() == entry.layer && collider.GetShape() == entry.shape;
}

void PhysicsWorld::Impl::SyncCollider(ColliderEntry& entry, bool refilter) {
  Collider& collider = *entry.collider;
  if (!entry.InPhysics()) return;  // destroyed this frame; it leaves at its OnDisabled
  std::uint64_t poseVersion = collider.transform().PoseVersion();
  if (!refilter && Unchanged(entry, poseVersion)) return;
  entry.poseVersion = poseVersion;
  entry.bodiesVersion = bodiesVersion;
  BodyEntry* body = AttachedBody(entry);
  bool trigger = collider.isTrigger;
  Collider::Shape shape = collider.GetShape();
  glm::vec3 scale = glm::abs(collider.transform().WorldScale());
  int layer = collider.Owner().Layer();

  bool reshape = !entry.shapeObject || !(shape == entry.shape) || scale != entry.scale;
  bool regroup = body != entry.body || trigger != entry.trigger;
  bool wasPart = entry.body && !entry.trigger;
  // Works on the old body, before entry.body is overwritten below. Body and object must let go of
  // the old shape here, because MakeShape's result replaces and frees it.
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
    // The object is still there when only the pose changed. After a change of shape, trigger flag,
    // body or filter it was taken out above and is made anew.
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
  // The offsets do not change while the body moves, so a moving body is not rebuilt every step.
  // Only a part moved within its body, or one that just joined it, gets this far.
  if (offsetPosition != entry.offsetPosition || offsetRotation != entry.offsetRotation || regroup) {
    entry.offsetPosition = offsetPosition;
    entry.offsetRotation = offsetRotation;
    Dismantle(*body);
  }
}

// A body on the collider's own object is the nearest there can be.
PhysicsWorld::Impl::BodyEntry* PhysicsWorld::Impl::AttachedBody(const ColliderEntry& entry) const {
  const BodyEntry* current = entry.body;
  // Keeps the known body without searching the parents. A body further up does not qualify, since
  // a nearer one may have been added in between.
  if (current && !current->leaving && current->rigidbody->IsAlive() &&
      &current->rigidbody->Owner() == &entry.collider->Owner()) {
    return entry.body;
  }
  return FindBody(entry.collider->Body());
}

void PhysicsWorld::Impl::SyncBody(BodyEntry& entry, bool refilter, PartsByBody& partsByBody) {
  if (entry.leaving || !entry.rigidbody->IsAlive()) return;
  // A body still without its btRigidBody has nothing to refilter, as its first Build reads the
  // current layer and mask.
  if (entry.body && (refilter || entry.rigidbody->Owner().Layer() != entry.layer)) Dismantle(entry);
  if (entry.rebuild) Build(entry, partsByBody);
  FollowTransform(entry);
}

// A transform moved by game code since the last step teleports its body.
void PhysicsWorld::Impl::FollowTransform(BodyEntry& entry) {
  const Transform& t = entry.rigidbody->transform();
  if (t.PoseVersion() == entry.recordedVersion) return;
  glm::vec3 position = t.Position();
  glm::quat rotation = t.Rotation();
  // The version can grow without any movement, as when the same position is set again. Only the
  // version is noted then, so a resting body is not woken.
  if (position == entry.recordedPosition && rotation == entry.recordedRotation) {
    entry.recordedVersion = t.PoseVersion();
    return;
  }
  Record(entry, position, rotation);
  btTransform pose = BulletPose(position, rotation);
  // Only the pose is replaced. The body keeps its velocity through the teleport and is woken
  // below, as it may now hang in the air.
  entry.body->setWorldTransform(pose);
  entry.body->setInterpolationWorldTransform(pose);
  entry.moved = false;
  entry.body->activate(true);
}

bool PhysicsWorld::Impl::WriteBack() {
  bool anyAwake = false;
  for (auto& entry : bodies) {
    if (!entry->body || entry->leaving || !entry->rigidbody->IsAlive()) continue;
    btRigidBody& body = *entry->body;
    anyAwake = anyAwake || body.isActive();
    // A sleeping body is skipped, so its transform's version holds still and its colliders pass
    // Unchanged at the next sync. Kinematic bodies never sleep, so their moved mark decides
    // instead, and they count as awake in the result.
    bool moving = body.isKinematicObject() ? entry->moved : body.isActive();
    entry->moved = false;
    if (!moving) continue;
    Transform& t = entry->rigidbody->transform();
    t.SetPosition(ToGlm(body.getWorldTransform().getOrigin()));
    t.SetRotation(ToGlm(body.getWorldTransform().getRotation()));
    // Reads the pose back from the transform instead of keeping Bullet's numbers, because storing
    // it as local values can round it and FollowTransform compares exactly.
    Record(*entry, t.Position(), t.Rotation());
  }
  return anyAwake;
}

// ---- extrapolation ----

// Game time past the last step, in steps.
float PhysicsWorld::Impl::Alpha() const {
  const FrameClock& clock = game.Frame();
  // With a 0.02 s step, 0.005 s past the last one gives 0.25. The limit of 1 keeps the shown pose
  // within one step of the simulated one.
  return std::clamp(static_cast<float>((clock.gameSeconds - clock.physicsSeconds) / StepSeconds), 0.0f, 1.0f);
}

bool PhysicsWorld::Impl::StepDue() const {
  const FrameClock& clock = game.Frame();
  return clock.gameSeconds - clock.physicsSeconds + StepSlack >= StepSeconds;
}

void PhysicsWorld::Impl::Extrapolate() {
  float alpha = Alpha();
  for (auto& entry : bodies) {
    if (!entry->body || entry->leaving || !entry->rigidbody->IsAlive() || !entry->rigidbody->extrapolate) continue;
    btRigidBody& body = *entry->body;
    if (body.isKinematicObject() || !body.isActive()) continue;
    btTransform shown;
    // Moves on from the last step's pose by the current velocities alone. At 10 units per second
    // and a quarter of a 0.02 s step, the body is shown 0.05 units ahead.
    btTransformUtil::integrateTransform(body.getWorldTransform(), body.getLinearVelocity(), body.getAngularVelocity(),
                                        alpha * StepSeconds, shown);
    Transform& t = entry->rigidbody->transform();
    t.SetPosition(ToGlm(shown.getOrigin()));
    t.SetRotation(ToGlm(shown.getRotation()));
    // Only the transform gets the shown pose; the Bullet body keeps the one from its step. Without
    // this record FollowTransform would take the change for a teleport and feed the guess back
    // into the simulation.
    Record(*entry, t.Position(), t.Rotation());
  }
}

}  // namespace Vessik::Engine::Physics
