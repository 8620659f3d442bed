// Ray casts against the colliders in physics (see PhysicsWorldImpl.h).
#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace Vessik::Engine::Physics {

namespace {

// Caps a cast's length, so the ray's end stays finite when the caller passes infinity or FLT_MAX
// as the distance.
constexpr float LongestRay = 1e5f;  // world units

}  // namespace

// Filters and stores what Bullet reports during one cast: each accepted hit with `all`, otherwise
// just the nearest so far.
struct PhysicsWorld::Impl::RayTest : btCollisionWorld::RayResultCallback {
  const Impl& impl;
  btVector3 from, to;
  int layerMask;
  bool includeTriggers;
  bool all;
  std::vector<RayHit> hits;

  RayTest(const Impl& impl, btVector3 from, btVector3 to, int layerMask, bool includeTriggers, bool all)
      : impl(impl), from(from), to(to), layerMask(layerMask), includeTriggers(includeTriggers), all(all) {}

  // Replaces Bullet's group and mask check. Layers are tested later, per collider, since the parts
  // of one body can be on different layers.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object->getUserIndex() == ColliderObject || object->getUserIndex() == BodyObject;
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    // For a compound shape Bullet puts the child index in m_triangleIndex; without shape info the
    // part is -1.
    int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    ColliderEntry* entry = impl.PartOf(result.m_collisionObject, part);
    // A rejected hit returns the fraction unchanged, so the ray is not shortened and a collider
    // behind this one is still found.
    if (!entry || !entry->InPhysics()) return m_closestHitFraction;
    // Mask 8 with layer 3 gives 8 >> 3 = 1, a match.
    if (!((static_cast<unsigned>(layerMask) >> entry->collider->Owner().Layer()) & 1u)) return m_closestHitFraction;
    if (entry->trigger && !includeTriggers) return m_closestHitFraction;
    btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                          : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    RayHit hit;
    hit.collider = entry->collider;
    hit.point = ToGlm(from.lerp(to, result.m_hitFraction));
    hit.normal = glm::normalize(ToGlm(normal));
    // A hit at fraction 0.25 of a 40 unit ray is 10 units away.
    hit.distance = static_cast<float>(result.m_hitFraction * (to - from).length());
    // The closest fraction stays at its initial 1 here, so farther hits keep coming in.
    if (all) {
      hits.push_back(hit);
      m_collisionObject = result.m_collisionObject;
      return m_closestHitFraction;
    }
    hits.assign(1, hit);
    m_collisionObject = result.m_collisionObject;
    // Shortens the ray to this hit, so a later report can only be a nearer one.
    m_closestHitFraction = result.m_hitFraction;
    return result.m_hitFraction;
  }
};

std::vector<RayHit> PhysicsWorld::Impl::Cast(const Ray& ray, float maxDistance, int layerMask, bool includeTriggers, bool all) {
  // Simulate has already synced when a handler casts a ray during a step.
  if (!stepping) Sync();
  // A distance of -5 becomes 0 and returns no hits; infinity becomes 1e5.
  float length = std::clamp(maxDistance, 0.0f, LongestRay);
  if (length <= 0) return {};
  btVector3 from = ToBullet(ray.origin);
  btVector3 to = ToBullet(ray.origin + glm::normalize(ray.direction) * length);
  RayTest test(*this, from, to, layerMask, includeTriggers, all);
  world.rayTest(from, to, test);
  // Bullet reports hits in no order of distance.
  std::stable_sort(test.hits.begin(), test.hits.end(), [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
  // A member of a local is not moved implicitly; without std::move the vector would be copied.
  return std::move(test.hits);
}

}  // namespace Vessik::Engine::Physics
