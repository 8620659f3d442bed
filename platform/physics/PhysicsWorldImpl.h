#pragma once
// The inside of PhysicsWorld, private to platform/physics: the Bullet world
// and the entries that tie each Collider and RigidBody to it. Split by
// concern: PhysicsBodies.cpp (membership, shapes, bodies and the sync with
// the transforms), PhysicsContacts.cpp (trigger overlaps and contacts after a
// step), PhysicsQueries.cpp (ray casts), PhysicsWorld.cpp (the step and the
// public operations).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include "platform/engine/Game.h"
#include "platform/physics/Collider.h"
#include "platform/physics/CollisionLayers.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsWorld.h"

namespace Vessik::Engine::Physics {

inline constexpr float StepSeconds = FrameClock::PhysicsStepSeconds;
inline constexpr int ColliderObject = 1;  // user index of a collider's own Bullet object
inline constexpr int BodyObject = 2;      // user index of a rigid body

inline btVector3 ToBullet(glm::vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline glm::quat ToGlm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform BulletPose(glm::vec3 position, glm::quat rotation) {
  return btTransform(ToBullet(rotation), ToBullet(position));
}

inline bool IsTriggerObject(const btCollisionObject* object) {
  return object->getUserIndex() == ColliderObject &&
         (object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE);
}

// Triggers are tested by the world itself, and bodies that can not move each
// other need no contacts.
class Dispatcher : public btCollisionDispatcher {
 public:
  using btCollisionDispatcher::btCollisionDispatcher;
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    if (!a->isActive() && !b->isActive()) return false;  // most pairs, at rest: decided first
    if (IsTriggerObject(a) || IsTriggerObject(b)) return false;
    if (a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject()) return false;
    return btCollisionDispatcher::needsCollision(a, b);
  }
};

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
    std::uint64_t poseVersion = 0;    // of its transform, as last synced
    std::uint64_t bodiesVersion = 0;  // the world's, as last synced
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
    std::uint64_t recordedVersion = 0;  // the transform's pose version then
    glm::vec3 velocityBeforeStep{0.0f};
    std::vector<Push> waitingPushes;  // made before the body exists
  };

  // The colliders that are parts of each body, gathered in one pass at the
  // first build of a sync, so building many bodies stays linear.
  struct PartsByBody {
    std::unordered_map<const BodyEntry*, std::vector<ColliderEntry*>> parts;
    bool gathered = false;
  };

  explicit Impl(Game& game);
  ~Impl();

  // ---- membership (PhysicsBodies.cpp) ----
  // A removed entry leaves Bullet at once (or after the delivery of a step);
  // the lists drop every leaving entry in one pass at the next TakePending.
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void AddBody(RigidBody& rigidbody);
  void RemoveBody(RigidBody& rigidbody);
  void LeaveBullet(ColliderEntry& entry);
  void TakePending();
  BodyEntry* FindBody(const RigidBody* rigidbody) const;
  ColliderEntry* FindCollider(const btCollisionShape* shape) const;
  BodyEntry* Live(const RigidBody& rigidbody) const;

  // ---- shapes, objects and bodies (PhysicsBodies.cpp) ----
  static std::unique_ptr<btCollisionShape> MakeShape(const Collider::Shape& shape, glm::vec3 scale);
  void WakeAround(const btCollisionObject& object);
  void TakeOutObject(ColliderEntry& entry);
  void PlaceObject(ColliderEntry& entry, bool force);
  void MakeObject(ColliderEntry& entry);
  void Dismantle(BodyEntry& entry);
  void TakeOut(BodyEntry& entry);
  void Build(BodyEntry& entry, PartsByBody& partsByBody);
  void AddToWorld(BodyEntry& entry);
  void Record(BodyEntry& entry, glm::vec3 position, glm::quat rotation);
  btVector3 Inertia(const BodyEntry& entry) const;
  void ApplyBodySettings(BodyEntry& entry);
  void HoldAtTransform(BodyEntry& entry);
  void ApplyContinuous(BodyEntry& entry);
  void ApplyGravity(BodyEntry& entry);
  void ApplyPush(BodyEntry& entry, const Push& push);

  // ---- bringing the components in, and writing poses back (PhysicsBodies.cpp) ----
  void Sync();
  bool Unchanged(const ColliderEntry& entry, std::uint64_t poseVersion) const;
  void SyncCollider(ColliderEntry& entry, bool refilter);
  BodyEntry* AttachedBody(const ColliderEntry& entry) const;
  void SyncBody(BodyEntry& entry, bool refilter, PartsByBody& partsByBody);
  void FollowTransform(BodyEntry& entry);
  bool WriteBack();  // whether any body is awake
  float Alpha() const;
  bool StepDue() const;
  void Extrapolate();

  // ---- the step (PhysicsWorld.cpp) ----
  void Simulate();

  // ---- contacts (PhysicsContacts.cpp) ----
  struct OverlapTest;
  template <typename Visit>
  void ForEachTouch(const btPersistentManifold& manifold, bool firstOnly, Visit&& visit) const;
  static glm::vec3 VelocityBeforeStep(const ColliderEntry& entry);
  ColliderEntry* ColliderOf(const btCollisionObjectWrapper* wrapper) const;
  ColliderEntry* PartOf(const btCollisionObject* object, int index) const;
  void AddOverlap(ColliderEntry* a, ColliderEntry* b, std::vector<ContactTracker::Pair>& found) const;
  std::vector<ContactTracker::Pair> GatherOverlaps();
  void GatherPair(btCollisionObject* trigger, btCollisionObject* other, std::vector<ContactTracker::Pair>& found);
  bool InsideBox(btCollisionObject* trigger, btCollisionObject* other, std::vector<ContactTracker::Pair>& found) const;
  void TestOverlap(btCollisionObject* trigger, btCollisionObject* other, btCollisionWorld::ContactResultCallback& test);
  std::optional<std::vector<ContactTracker::Key>> TouchingPairs(bool anyAwake);
  std::vector<ContactTracker::Contact> NewContacts(const std::vector<ContactTracker::Key>& started) const;

  // ---- queries (PhysicsQueries.cpp) ----
  struct RayTest;
  std::vector<RayHit> Cast(const Ray& ray, float maxDistance, int layerMask, bool includeTriggers, bool all);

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
  // Grows whenever an object joins or leaves the Bullet world or a body's
  // settings change: what was read from manifolds at rest is read again.
  std::uint64_t layoutVersion = 0;
  std::uint64_t bodiesVersion = 0;  // grows whenever a body joins or leaves
  // The touching pairs of the manifolds between objects at rest, and which
  // manifolds those were.
  struct RestingTouches {
    std::uint64_t signature = 0;
    std::uint64_t layoutVersion = 0;
    int manifolds = -1;
    std::vector<ContactTracker::Key> keys;  // sorted
  };
  RestingTouches restingTouches;
  bool movingTouched = false;  // last step's manifolds of moving bodies had touching pairs
  bool stepping = false;
};

}  // namespace Vessik::Engine::Physics
