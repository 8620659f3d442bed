#pragma once
// Physics of the running game, over Bullet (no Bullet header is seen from here).
//   RigidBody         mass, kinematic and gravity switches, velocities, forces, drag,
//                     locked axes, motion extrapolation, continuous collision
//   BoxCollider, SphereCollider, CapsuleCollider, MeshCollider (convex)
//                     shapes, trigger flag, enable switch, world bounds
//   ContactHandlers   TriggerListener (enter, stay, exit), CollisionListener (enter)
//   LayerMask, CollisionLayers, PhysicsSettings   named layers and the collision table
//   PhysicsWorld      the module that steps it all (frame order and timing there)
// Queries below see the world as the last step left it, with whatever game
// code has made, moved or removed since.
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/Geometry.h"
#include "platform/physics/RayHit.h"

namespace Vessik::Engine::Physics {

inline constexpr int AllLayers = ~0;
inline constexpr float Infinity = 1e30f;  // a ray length with no limit

// The nearest hit along `ray` within `maxDistance`, on the layers of `layerMask`.
std::optional<RayHit> CastRay(const Ray& ray, float maxDistance = Infinity, int layerMask = AllLayers,
                                  bool includeTriggers = true);
// Every hit, nearest first.
std::vector<RayHit> CastRayAll(const Ray& ray, float maxDistance = Infinity, int layerMask = AllLayers,
                                   bool includeTriggers = true);

glm::vec3 Gravity();
void SetGravity(glm::vec3 acceleration);  // world units per second squared

void SetLayerPairIgnored(int layerA, int layerB, bool ignore = true);
bool IsLayerPairIgnored(int layerA, int layerB);

}  // namespace Vessik::Engine::Physics
