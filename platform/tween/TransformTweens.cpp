/*
 * Makes tweens that drive a Transform's position, rotation and scale. Each hands over one function
 * that captures the start state and another that applies a progress value; the two share that
 * state through a shared pointer or leave it to Animate. The transform is held by plain pointer
 * and also passed along as the tween's target. Shakes add a precomputed path of offsets to the
 * captured origin.
 */
#include "platform/tween/TransformTweens.h"

#include <limits>
#include <memory>

#include "platform/engine/Game.h"
#include "platform/tween/ShakePath.h"
#include "platform/tween/Tweens.h"

namespace Vessik::Engine::Tweens {

namespace {
// The getter and setter must belong to the same space, or the start value read would not match
// what is written.
Tween Vector(Transform& transform, glm::vec3 end, float duration, glm::vec3 (Transform::*get)() const,
             void (Transform::*set)(glm::vec3)) {
  Transform* target = &transform;
  return Animate<glm::vec3>([target, get] { return (target->*get)(); }, [target, set](glm::vec3 v) { (target->*set)(v); },
                       end, duration, target);
}

Tween Rotation(Transform& transform, glm::vec3 euler, float duration, Turn mode, bool world) {
  struct Range {
    glm::quat from, to;
    glm::vec3 fromEuler, toEuler;
  };
  // Shared because capture fills it and apply reads it, in separate calls that outlive this
  // function. Capture has to run before the first apply.
  auto range = std::make_shared<Range>();
  Transform* target = &transform;
  auto capture = [=](bool relative) {
    range->from = world ? target->Rotation() : target->LocalRotation();
    range->fromEuler = Transform::QuatToEuler(range->from);
    // A relative turn adds the angles per axis: from 30 degrees, 90 more ends at 120.
    range->toEuler = relative ? range->fromEuler + euler : euler;
    range->to = Transform::EulerToQuat(range->toEuler);
  };
  auto apply = [=](float t) {
    // Slerp takes the short way round and sees 0 and 360 degrees as the same rotation. The other
    // modes interpolate the angles themselves, so 0 to 360 makes a full turn.
    glm::quat value = mode == Turn::Shortest
                          ? glm::slerp(range->from, range->to, t)
                          : Transform::EulerToQuat(Detail::Lerp(range->fromEuler, range->toEuler, t));
    if (world) {
      target->SetRotation(value);
    } else {
      target->SetLocalRotation(value);
    }
  };
  return Detail::Launch(duration, capture, apply, target);
}

std::uint64_t ShakeSeed() {
  // Takes one number from the game's random source per shake. The range starts at 0, so the cast
  // to unsigned keeps the value.
  return static_cast<std::uint64_t>(Game::Current().Randomness().RangeInclusive(0, std::numeric_limits<int>::max()));
}

// `start` reads the value to shake around and `apply` combines it with an offset; the origin's
// type follows from what `start` returns, a vector or a quaternion. The path is fixed when the
// tween is made. Since its offsets end at zero, the last step at t = 1 puts the origin back.
template <typename Start, typename Apply>
Tween Shake(Transform& transform, float duration, glm::vec3 strength, int vibrato, float randomness, bool fadeOut,
            Start start, Apply apply) {
  auto path = std::make_shared<ShakePath>(duration, strength, vibrato, randomness, fadeOut, ShakeSeed());
  auto origin = std::make_shared<decltype(start())>();
  return Detail::Launch(
      duration, [origin, start](bool) { *origin = start(); },
      [origin, path, apply](float t) { apply(*origin, path->At(t)); }, &transform);
}
}  // namespace

Tween MoveTo(Transform& transform, glm::vec3 world, float duration) {
  return Vector(transform, world, duration, &Transform::Position, &Transform::SetPosition);
}

Tween LocalMoveTo(Transform& transform, glm::vec3 local, float duration) {
  return Vector(transform, local, duration, &Transform::LocalPosition, &Transform::SetLocalPosition);
}

Tween LocalMoveYTo(Transform& transform, float y, float duration) {
  Transform* target = &transform;
  return Animate<float>([target] { return target->LocalPosition().y; },
                   [target](float value) {
                     // Reads x and z anew at each step and changes only y, so another tween may
                     // move the other two axes at the same time.
                     glm::vec3 local = target->LocalPosition();
                     target->SetLocalPosition({local.x, value, local.z});
                   },
                   y, duration, target);
}

Tween RotateTo(Transform& transform, glm::vec3 worldEuler, float duration, Turn mode) {
  return Rotation(transform, worldEuler, duration, mode, true);
}

Tween LocalRotateTo(Transform& transform, glm::vec3 localEuler, float duration, Turn mode) {
  return Rotation(transform, localEuler, duration, mode, false);
}

// With a quaternion as the goal there are no angles to count, so this slerps directly and takes no
// turn mode. The flag for relative tweens is ignored: `world` is the final rotation either way.
Tween RotateTo(Transform& transform, glm::quat world, float duration) {
  Transform* target = &transform;
  auto from = std::make_shared<glm::quat>();
  return Detail::Launch(
      duration, [target, from](bool) { *from = target->Rotation(); },
      [target, from, world](float t) { target->SetRotation(glm::slerp(*from, world, t)); }, target);
}

Tween ScaleTo(Transform& transform, glm::vec3 scale, float duration) {
  return Vector(transform, scale, duration, &Transform::LocalScale, &Transform::SetLocalScale);
}

Tween ScaleTo(Transform& transform, float scale, float duration) { return ScaleTo(transform, glm::vec3(scale), duration); }

Tween ShakePosition(Transform& transform, float duration, glm::vec3 strength, int vibrato, float randomness,
                    bool fadeOut) {
  Transform* target = &transform;
  // Each offset is added to the captured origin, not to the current position, so offsets do not
  // pile up. Other changes to the local position during the shake are overwritten.
  return Shake(
      transform, duration, strength, vibrato, randomness, fadeOut, [target] { return target->LocalPosition(); },
      [target](glm::vec3 origin, glm::vec3 offset) { target->SetLocalPosition(origin + offset); });
}

Tween ShakeRotation(Transform& transform, float duration, glm::vec3 degrees, int vibrato, float randomness,
                    bool fadeOut) {
  Transform* target = &transform;
  // Multiplying the offset on the right turns the object about its own axes as they stand at the
  // origin rotation, not about the parent's axes.
  return Shake(
      transform, duration, degrees, vibrato, randomness, fadeOut, [target] { return target->LocalRotation(); },
      [target](glm::quat origin, glm::vec3 offset) { target->SetLocalRotation(origin * Transform::EulerToQuat(offset)); });
}

Tween ShakeScale(Transform& transform, float duration, glm::vec3 strength, int vibrato, float randomness,
                 bool fadeOut) {
  Transform* target = &transform;
  // The offset is added to the scale, not multiplied: a strength of 0.1 around a scale of 1 stays
  // between 0.9 and 1.1, while around 0.2 it is half the size.
  return Shake(
      transform, duration, strength, vibrato, randomness, fadeOut, [target] { return target->LocalScale(); },
      [target](glm::vec3 origin, glm::vec3 offset) { target->SetLocalScale(origin + offset); });
}

}  // namespace Vessik::Engine::Tweens
