// Trigger overlaps and new contacts of a step, gathered after it and handed
// to the contact tracker (see PhysicsWorldImpl.h).
#include <algorithm>
#include <map>
#include <optional>

#include "platform/physics/PhysicsWorldImpl.h"

namespace Vessik::Engine::Physics {

namespace {

constexpr float ContactDistance = 0.01f;  // a contact point this close counts as touching

void SortedUnique(std::vector<ContactTracker::Key>& keys) {
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
}

}  // namespace

struct PhysicsWorld::Impl::OverlapTest : btCollisionWorld::ContactResultCallback {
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

glm::vec3 PhysicsWorld::Impl::VelocityBeforeStep(const ColliderEntry& entry) {
  return entry.body ? entry.body->velocityBeforeStep : glm::vec3(0.0f);
}

// Calls `visit` for each touching point of a manifold (a dynamic body on
// one side at least) with its pair of colliders, the smaller id first, and
// its normal from the second towards the first. With `firstOnly`, a
// manifold between two single shapes stops at its first point.
template <typename Visit>
void PhysicsWorld::Impl::ForEachTouch(const btPersistentManifold& manifold, bool firstOnly, Visit&& visit) const {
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

// The collider of a shape met in a query: a collider's own shape, or a
// part of a body's compound.
PhysicsWorld::Impl::ColliderEntry* PhysicsWorld::Impl::ColliderOf(const btCollisionObjectWrapper* wrapper) const {
  return FindCollider(wrapper->getCollisionShape());
}

PhysicsWorld::Impl::ColliderEntry* PhysicsWorld::Impl::PartOf(const btCollisionObject* object, int index) const {
  const btCollisionShape* shape = object->getCollisionShape();
  if (shape->isCompound()) {
    auto* compound = static_cast<const btCompoundShape*>(shape);
    if (index < 0 || index >= compound->getNumChildShapes()) return nullptr;
    shape = compound->getChildShape(index);
  }
  return FindCollider(shape);
}

void PhysicsWorld::Impl::AddOverlap(ColliderEntry* a, ColliderEntry* b, std::vector<ContactTracker::Pair>& found) const {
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
std::vector<ContactTracker::Pair> PhysicsWorld::Impl::GatherOverlaps() {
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

void PhysicsWorld::Impl::GatherPair(btCollisionObject* trigger, btCollisionObject* other, std::vector<ContactTracker::Pair>& found) {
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
bool PhysicsWorld::Impl::InsideBox(btCollisionObject* trigger, btCollisionObject* other, std::vector<ContactTracker::Pair>& found) const {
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
void PhysicsWorld::Impl::TestOverlap(btCollisionObject* trigger, btCollisionObject* other,
                                     btCollisionWorld::ContactResultCallback& test) {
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

// A manifold between two objects at rest (sleeping bodies, static
// colliders) is left as it was by the step, so the keys of all such manifolds
// stand while the same ones are there and nothing joined, left or changed in
// the world; only the manifolds of moving bodies are read each step. Empty
// when no manifold moved and those at rest are the same as last step's: the
// pairs touching are then the same. With no body awake before or after the
// step, no manifold was made, moved or dropped, and none is read.
std::optional<std::vector<ContactTracker::Key>> PhysicsWorld::Impl::TouchingPairs(bool anyAwake) {
  if (!anyAwake && !movingTouched && layoutVersion == restingTouches.layoutVersion &&
      dispatcher.getNumManifolds() == restingTouches.manifolds) {
    return std::nullopt;
  }
  std::vector<ContactTracker::Key> keys;
  std::uint64_t signature = layoutVersion;
  int atRest = 0;
  auto mix = [&signature](const void* value) {
    signature = (signature ^ reinterpret_cast<std::uintptr_t>(value)) * 0x100000001b3ull;
  };
  auto add = [](std::vector<ContactTracker::Key>& to) {
    return [&to](ColliderEntry& a, ColliderEntry& b, const btManifoldPoint&, glm::vec3) { to.emplace_back(a.id, b.id); };
  };
  auto resting = [](const btPersistentManifold& manifold) {
    return !manifold.getBody0()->isActive() && !manifold.getBody1()->isActive();
  };
  for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
    if (!resting(manifold)) {
      ForEachTouch(manifold, true, add(keys));
      continue;
    }
    ++atRest;
    mix(&manifold);
    mix(manifold.getBody0());
    mix(manifold.getBody1());
  }
  bool restingChanged = signature != restingTouches.signature || atRest != restingTouches.manifolds;
  if (restingChanged) {
    restingTouches = {signature, layoutVersion, atRest, {}};
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
      const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
      if (resting(manifold)) ForEachTouch(manifold, true, add(restingTouches.keys));
    }
    SortedUnique(restingTouches.keys);
  }
  bool moving = !keys.empty() || movingTouched;
  movingTouched = !keys.empty();
  if (!restingChanged && !moving) return std::nullopt;
  keys.insert(keys.end(), restingTouches.keys.begin(), restingTouches.keys.end());
  SortedUnique(keys);
  return keys;
}

// The points of the pairs that started touching this step.
std::vector<ContactTracker::Contact> PhysicsWorld::Impl::NewContacts(const std::vector<ContactTracker::Key>& started) const {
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
                   contact.points.push_back(
                       {ToGlm(point.getPositionWorldOnB()), normal, point.getDistance(), point.getAppliedImpulse()});
                 });
  }
  std::vector<ContactTracker::Contact> contacts;
  for (auto& [key, contact] : found) contacts.push_back(std::move(contact));
  return contacts;
}

}  // namespace Vessik::Engine::Physics
