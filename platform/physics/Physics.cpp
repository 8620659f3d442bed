/*
 * Passes ray casts and gravity on to the running game's physics world, and layer pairs to its
 * collision layers. No state is held here: the module is looked up again at each call.
 */
#include "platform/physics/Physics.h"

#include "platform/engine/Game.h"
#include "platform/physics/CollisionLayers.h"
#include "platform/physics/PhysicsWorld.h"

namespace Vessik::Engine::Physics {

namespace {
PhysicsWorld& World() { return Game::Current().Module<PhysicsWorld>(); }
CollisionLayers& Layers() { return Game::Current().Module<CollisionLayers>(); }
}  // namespace

std::optional<RayHit> CastRay(const Ray& ray, float maxDistance, int layerMask, bool includeTriggers) {
  return World().CastRay(ray, maxDistance, layerMask, includeTriggers);
}

std::vector<RayHit> CastRayAll(const Ray& ray, float maxDistance, int layerMask, bool includeTriggers) {
  return World().CastRayAll(ray, maxDistance, layerMask, includeTriggers);
}

glm::vec3 Gravity() { return World().Gravity(); }

void SetGravity(glm::vec3 acceleration) { World().SetGravity(acceleration); }

void SetLayerPairIgnored(int layerA, int layerB, bool ignore) { Layers().IgnoreCollision(layerA, layerB, ignore); }

// Collide answers false for a layer outside 0 to 31, so such a pair reads as ignored even though
// SetLayerPairIgnored refuses to set it.
bool IsLayerPairIgnored(int layerA, int layerB) { return !Layers().Collide(layerA, layerB); }

}  // namespace Vessik::Engine::Physics
