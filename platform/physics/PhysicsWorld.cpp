/*
 * Runs one step of the Bullet world in a fixed order and forwards the public operations to Impl.
 * Each step syncs the components in, simulates, writes poses back, then gathers overlaps and
 * contacts and delivers both last. Operations on a single body look up its entry first; without a
 * live one, reads fall back to the component's own values or report false, and changes do nothing,
 * except that a push can wait in the entry. Both phase subscriptions extrapolate only while no
 * further step is due.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/PhysicsWorldImpl.h"

namespace Vessik::Engine::Physics {

// The world keeps pointers to the dispatcher, broadphase, solver and configuration, so those
// members must stay declared before it: built first, destroyed last.
PhysicsWorld::Impl::Impl(Game& game)
    : game(game),
      layers(game.Module<CollisionLayers>()),
      dispatcher(&configuration),
      world(&dispatcher, &broadphase, &solver, &configuration) {
  world.setGravity(btVector3(0, -9.81f, 0));
  // Only moving objects need new bounds each step; placed ones get theirs when placed.
  world.setForceUpdateAllAabbs(false);
}

// The entries own their Bullet objects and are destroyed before the world, which holds only raw
// pointers to them, so everything is taken out first.
PhysicsWorld::Impl::~Impl() {
  for (auto& body : bodies) TakeOut(*body);
  for (auto& collider : colliders) TakeOutObject(*collider);
}

void PhysicsWorld::Impl::Simulate() {
  stepping = true;
  Sync();
  bool anyAwake = false;
  for (auto& entry : bodies) {
    if (!entry->body) continue;
    // Read before the solver changes it, so a new contact can report the speed of the approach,
    // not of the rebound.
    entry->velocityBeforeStep = ToGlm(entry->body->getLinearVelocity());
    anyAwake = anyAwake || entry->body->isActive();
  }
  // With zero substeps Bullet advances exactly once by the time given and keeps no remainder.
  world.stepSimulation(StepSeconds, 0, StepSeconds);
  // Counted before the overlaps are gathered: at step 42, a kept overlap is reused only if its
  // step is 41.
  ++steps;
  // WriteBack stands first so that short-circuiting can't skip it when a body was already awake.
  anyAwake = WriteBack() || anyAwake;
  std::vector<ContactTracker::Pair> overlaps = GatherOverlaps();
  std::vector<ContactTracker::Contact> contacts;
  // No value means the touching pairs are the same as last step's, so the tracker keeps its set
  // and no contact is new.
  if (auto touching = TouchingPairs(anyAwake)) contacts = NewContacts(tracker.Touching(std::move(*touching)));
  tracker.Deliver(overlaps, contacts);
  stepping = false;
  TakePending();
}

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
  // Bullet's setGravity passes over sleeping bodies, so each body is also given it here.
  for (auto& entry : impl->bodies) {
    if (entry->body && !entry->leaving) impl->ApplyGravity(*entry);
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
  // A sleeping body would not move with its new velocity until something woke it.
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
  // Drops a kinematic move still waiting for the step.
  entry->moved = false;
  entry->body->activate(true);
}

bool PhysicsWorld::Move(RigidBody& body, std::optional<glm::vec3> position, std::optional<glm::quat> rotation) {
  auto* entry = impl->Live(body);
  if (!entry || !entry->body->isKinematicObject()) return false;
  // Only the first move since the last step starts from the transform. A second one builds on the
  // waiting target, so a position followed by a rotation keeps both.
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
  // Looked up in the index, not through Live, because an entry whose Bullet body isn't built yet
  // can still queue the push.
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
