/*
 * Compares each step with the one before and calls the listeners on both sides of a pair. Touching
 * remembers the sorted contact keys and answers the new ones; Deliver does the same for trigger
 * overlaps, then sends exits, enters, stays and collision enters. Handlers may change the scene
 * while this runs, so Notify checks both colliders again before every call. Forget removes pairs
 * from both memories.
 */
#include "platform/physics/ContactTracker.h"

#include <iterator>
#include <unordered_set>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Guard.h"
#include "platform/engine/TypeName.h"
#include "platform/physics/ContactListeners.h"
#include "platform/physics/RigidBody.h"

namespace Vessik::Engine::Physics {

namespace {
bool InPhysics(const ObjectRef<Collider>& collider) { return collider && collider->IsEnabledAndActive(); }

// Only a quick filter: a disabled component still counts here and is left out later by Notify.
template <typename Handler>
bool HasHandler(const SceneObject& object) {
  for (const auto& component : object.Components()) {
    if (component->IsAlive() && dynamic_cast<Handler*>(component.get())) return true;
  }
  return false;
}

// Calls `call` on every enabled component of the receivers that implements
// Handler, while both colliders stay in physics. The receivers are the
// receiver's own object, then its body's object when that is another one.
template <typename Handler, typename Call>
void Notify(const ObjectRef<Collider>& receiver, const ObjectRef<Collider>& other, const char* what, Call&& call) {
  if (!InPhysics(receiver) || !InPhysics(other)) return;
  RigidBody* body = receiver->Body();
  // The second entry stays null when the body sits on the collider's own object, so that object is
  // not told twice.
  ObjectRef<SceneObject> receivers[] = {receiver->Owner(), body && &body->Owner() != &receiver->Owner() ? &body->Owner() : nullptr};
  for (const auto& object : receivers) {
    // Most objects hear nothing: they are passed over without a copy of their components.
    if (!object || !HasHandler<Handler>(*object)) continue;
    // References are copied first because a handler may add or remove components, which would
    // upset a loop over the live list.
    std::vector<ObjectRef<Component>> components;
    for (const auto& component : object->Components()) components.emplace_back(component.get());
    for (const auto& component : components) {
      if (!InPhysics(receiver) || !InPhysics(other)) return;
      if (!component || !component->IsEnabledAndActive()) continue;
      auto* handler = dynamic_cast<Handler*>(component.Get());
      if (!handler) continue;
      Guarded([&] { return TypeName(typeid(*handler)) + "." + what + " on " + object->Name(); },
              [&] { call(*handler); });
    }
  }
}

void NotifyTrigger(const ContactTracker::Pair& pair, void (TriggerListener::*hook)(Collider&), const char* what) {
  Notify<TriggerListener>(pair.a, pair.b, what, [&](TriggerListener& handler) { (handler.*hook)(*pair.b); });
  Notify<TriggerListener>(pair.b, pair.a, what, [&](TriggerListener& handler) { (handler.*hook)(*pair.a); });
}

Collision SeenFrom(const ObjectRef<Collider>& other, std::vector<ContactPoint> points, glm::vec3 relativeVelocity) {
  Collision collision;
  collision.collider = other;
  if (other) collision.rigidbody = other->Body();
  collision.contacts = std::move(points);
  collision.relativeVelocity = relativeVelocity;
  return collision;
}

void NotifyCollision(const ContactTracker::Contact& contact) {
  const auto& pair = contact.pair;
  // Both views are built before any handler runs. If A moves at (0, -3, 0) and B rests, A hears a
  // relative velocity of (0, 3, 0) and B hears (0, -3, 0).
  Collision forA = SeenFrom(pair.b, contact.points, contact.velocityB - contact.velocityA);
  std::vector<ContactPoint> flipped = contact.points;
  for (auto& point : flipped) point.normal = -point.normal;
  Collision forB = SeenFrom(pair.a, std::move(flipped), contact.velocityA - contact.velocityB);
  Notify<CollisionListener>(pair.a, pair.b, "OnCollisionEntered", [&](CollisionListener& h) { h.OnCollisionEntered(forA); });
  Notify<CollisionListener>(pair.b, pair.a, "OnCollisionEntered", [&](CollisionListener& h) { h.OnCollisionEntered(forB); });
}
}  // namespace

std::vector<ContactTracker::Key> ContactTracker::Touching(std::vector<Key> now) {
  std::vector<Key> started;
  // Needs both lists sorted. With (1,2) and (2,3) touching before and (1,2) and (1,4) now, only
  // (1,4) is answered; (2,3) is dropped without a call.
  std::set_difference(now.begin(), now.end(), touching.begin(), touching.end(), std::back_inserter(started));
  touching = std::move(now);
  return started;
}

void ContactTracker::Deliver(const std::vector<Pair>& overlaps, const std::vector<Contact>& newContacts) {
  std::map<Key, Pair> nowOverlapping;
  // Several overlaps of the same two colliders collapse here, since emplace keeps the first pair
  // for a key.
  for (const Pair& pair : overlaps) nowOverlapping.emplace(Key{pair.idA, pair.idB}, pair);
  std::vector<Pair> exits, enters, stays;
  for (const auto& [key, pair] : overlapping) {
    // An exit uses the pair stored in an earlier step, as this step no longer lists it.
    if (!nowOverlapping.contains(key)) exits.push_back(pair);
  }
  for (const auto& [key, pair] : nowOverlapping) {
    (overlapping.contains(key) ? stays : enters).push_back(pair);
  }
  // The table is current before any handler runs, so a handler that takes a
  // collider out of physics finds its pairs to forget.
  overlapping = std::move(nowOverlapping);

  for (const Pair& pair : exits) NotifyTrigger(pair, &TriggerListener::OnTriggerExited, "OnTriggerExited");
  for (const Pair& pair : enters) NotifyTrigger(pair, &TriggerListener::OnTriggerEntered, "OnTriggerEntered");
  for (const Pair& pair : stays) NotifyTrigger(pair, &TriggerListener::OnTriggerStaying, "OnTriggerStaying");
  for (const Contact& contact : newContacts) NotifyCollision(contact);
}

// A forgotten pair that turns up again counts as new. Erasing keeps the order of `touching`, which
// the next set difference relies on.
void ContactTracker::Forget(const std::vector<std::uint64_t>& ids) {
  if (ids.empty()) return;
  std::unordered_set<std::uint64_t> leaving(ids.begin(), ids.end());
  auto involves = [&](const Key& key) { return leaving.contains(key.first) || leaving.contains(key.second); };
  std::erase_if(overlapping, [&](const auto& entry) { return involves(entry.first); });
  std::erase_if(touching, involves);
}

}  // namespace Vessik::Engine::Physics
