#pragma once
// Tweens of a transform: position (world or local), rotation, scale and
// shakes. The transform is each tween's target, so Kill(transform) reaches
// them and they stop when its object is destroyed. Rotations are given as
// Euler degrees (the engine's Z, X, Y order).
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

namespace Vessik::Engine::Tweens {

enum class Turn {
  Shortest,       // the shortest way to the end rotation
  ThroughAngles,  // the Euler angles themselves move, so 720 degrees is two full turns
};

Tween MoveTo(Transform& transform, glm::vec3 world, float duration);
Tween LocalMoveTo(Transform& transform, glm::vec3 local, float duration);
Tween LocalMoveYTo(Transform& transform, float y, float duration);

Tween RotateTo(Transform& transform, glm::vec3 worldEuler, float duration, Turn mode = Turn::Shortest);
Tween LocalRotateTo(Transform& transform, glm::vec3 localEuler, float duration, Turn mode = Turn::Shortest);
Tween RotateTo(Transform& transform, glm::quat world, float duration);

Tween ScaleTo(Transform& transform, glm::vec3 scale, float duration);
Tween ScaleTo(Transform& transform, float scale, float duration);

// Shakes around the values at the start and returns to them. The path is
// drawn from the game's seeded random source when the tween is made.
Tween ShakePosition(Transform& transform, float duration, glm::vec3 strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
Tween ShakeRotation(Transform& transform, float duration, glm::vec3 degrees, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
Tween ShakeScale(Transform& transform, float duration, glm::vec3 strength, int vibrato = 10,
                 float randomness = 90, bool fadeOut = true);

}  // namespace Vessik::Engine::Tweens
