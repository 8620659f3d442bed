#include "platform/physics/Physics.h"

#include "platform/engine/Game.h"
#include "platform/physics/CollisionLayers.h"
#include "platform/physics/PhysicsWorld.h"

namespace Vessik::Engine::Physics {

namespace {
PhysicsWorld& World() { return Game::Current().Module<PhysicsWorld>(); }
CollisionLayers& Layers() { return Game::Current().Module<CollisionLayers>(); }
}  // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  return World().Raycast(ray, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  return World().RaycastAll(ray, maxDistance, layerMask, triggers);
}

glm::vec3 gravity() { return World().gravity(); }

void SetGravity(glm::vec3 acceleration) { World().SetGravity(acceleration); }

void IgnoreLayerCollision(int layerA, int layerB, bool ignore) { Layers().IgnoreCollision(layerA, layerB, ignore); }

bool GetIgnoreLayerCollision(int layerA, int layerB) { return !Layers().Collide(layerA, layerB); }

}  // namespace Vessik::Engine::Physics
