#pragma once
// Physics of the running game, over Bullet (no Bullet header is seen from here).
//   Rigidbody         mass, kinematic and gravity switches, velocities, forces, drag,
//                     constraints, interpolation, continuous collision
//   BoxCollider, SphereCollider, CapsuleCollider, MeshCollider (convex)
//                     shapes, trigger flag, enable switch, world bounds
//   ContactHandlers   ITriggerHandler (enter, stay, exit), ICollisionHandler (enter)
//   LayerMask, CollisionLayers, PhysicsSettings   named layers and the collision table
//   PhysicsWorld      the module that steps it all (frame order and timing there)
// Queries below see the world as the last step left it, with whatever game
// code has made, moved or removed since.
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/Geometry.h"
#include "platform/physics/RaycastHit.h"

namespace Vessik::Engine::Physics {

inline constexpr int IgnoreRaycastLayer = 2;
inline constexpr int AllLayers = ~0;
inline constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);
inline constexpr float Infinity = 1e30f;  // a ray length with no limit

// The nearest hit along `ray` within `maxDistance`, on the layers of `layerMask`.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
// Every hit, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

glm::vec3 gravity();
void SetGravity(glm::vec3 acceleration);  // world units per second squared

void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
bool GetIgnoreLayerCollision(int layerA, int layerB);

}  // namespace Vessik::Engine::Physics
