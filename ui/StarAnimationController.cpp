/*
 * Creates star icons and flies them to the counter as real-time tween sequences, each icon
 * destroying itself on landing. Combo stars are fire and forget. Claim stars also share a per-call
 * counter, which a CheckStart coroutine watches in order to run the caller's completion. The ids
 * of those coroutines are kept so that a level restart can cancel the waiting completions through
 * StopAction.
 */
#include "ui/StarAnimationController.h"

#include <algorithm>

#include "level/GameplayManager.h"
#include "platform/engine/Game.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"

namespace Vessik::UI::Animations {

namespace Tw = Engine::Tweens;
using Engine::Random;
using Engine::TimeBase;

namespace {
constexpr float ShakeSeconds = 0.2f;
constexpr float ShakeStrength = 0.4f;
constexpr int ShakeVibrato = 10;
constexpr float ShakeRandomness = 90;
constexpr float FlightMinSeconds = 0.42f;
constexpr float FlightMaxSeconds = 0.61f;
constexpr float ClaimStarScale = 1.3f;
constexpr float ClaimSpread = 100;  // canvas units around the centre
}  // namespace

// One star lives between 0.72 s (0.1 + 0.2 + 0 + 0.42) and 1.06 s (0.1 + 0.2 + 0.15 + 0.61); the
// random wait and flight time keep a burst from landing all at once.
void StarAnimationController::InitComboStars(std::int32_t count, glm::vec3 mergePosition) {
  for (std::int32_t i = 0; i < count; ++i) {
    auto* star = CreateIcon();
    if (!star) continue;
    // The random offset is added in world space, before projection, so its spread on the canvas
    // depends on the camera.
    star->SetAnchoredPosition(GetAnchoredPosition(mergePosition + Random::PointInSphere()));
    // The target is sampled once per star; a counter that moves during the flight is not followed.
    glm::vec3 target = targetRect ? targetRect->Position() : glm::vec3(0);
    auto sequence = Tw::Sequence::Create();
    sequence.Append(Tw::ScaleTo(*star, 1.0f, 0.1f))
        .Append(Tw::ShakeScale(*star, ShakeSeconds, glm::vec3(ShakeStrength), ShakeVibrato, ShakeRandomness, true))
        .AppendInterval(Random::Between(0, 0.15f))
        .Append(Tw::MoveTo(*star, target, Random::Between(FlightMinSeconds, FlightMaxSeconds)));
    Engine::ObjectRef<Engine::SceneObject> icon(&star->Owner());
    sequence.SetTimeBase(TimeBase::Real).OwnedBy(star->Owner()).WhenComplete([icon] {
      if (icon) Engine::Destroy(*icon);
    });
  }
}

void StarAnimationController::InitClaimStars(std::int32_t count, Action onAnimationComplete, bool isTimerAnim) {
  // Shared by the star callbacks and the coroutine, because both outlive this call. Separate calls
  // get separate counters, so their completions do not wait for each other.
  auto remaining = std::make_shared<std::int32_t>(0);
  for (std::int32_t i = 0; i < count; ++i) {
    auto* star = CreateIcon();
    if (!star) continue;
    if (isTimerAnim && timeTextRect) {
      star->SetPosition(timeTextRect->Position());
    } else {
      star->SetAnchoredPosition(Random::PointInCircle() * ClaimSpread);
    }
    // Counted only once the icon exists; counting a failed one would leave the completion waiting
    // forever. The loop ends before CheckStart begins, so the coroutine never sees a half-filled
    // counter.
    ++*remaining;
    ++_starCount;
    glm::vec3 target = targetRect ? targetRect->Position() : glm::vec3(0);
    auto sequence = Tw::Sequence::Create();
    sequence.Append(Tw::ScaleTo(*star, ClaimStarScale, 0.2f))
        .Append(Tw::ShakeScale(*star, ShakeSeconds, glm::vec3(ShakeStrength), ShakeVibrato, ShakeRandomness, true))
        .Append(Tw::MoveTo(*star, target, Random::Between(FlightMinSeconds, FlightMaxSeconds)));
    Engine::ObjectRef<Engine::SceneObject> icon(&star->Owner());
    sequence.SetTimeBase(TimeBase::Real).OwnedBy(star->Owner()).WhenComplete([this, remaining, icon] {
      --*remaining;
      --_starCount;
      if (icon) Engine::Destroy(*icon);
    });
  }
  if (IsSoundOn() && audioSource && audioClip) audioSource->PlayOnce(*audioClip);
  auto& tasks = Engine::Game::Current().Tasks();
  // Finished coroutines do not remove their own ids, so they are dropped here before the new one
  // is added; otherwise the list would grow with each call.
  std::erase_if(_checkStartRoutines, [&tasks](Engine::TaskId id) { return !tasks.IsRunning(id); });
  _checkStartRoutines.push_back(StartTask(CheckStart(remaining, std::move(onAnimationComplete))));
}

Engine::Coroutine StarAnimationController::CheckStart(std::shared_ptr<std::int32_t> remaining,
                                                      Action onAnimationComplete) {
  // The frame keeps `remaining` alive; the condition holds only a plain
  // pointer: this compiler destroys a wait's temporary condition twice when
  // its capture has a destructor.
  const std::int32_t* left = remaining.get();
  // Already true when no star was made, so a count of 0 still runs the completion after the delay.
  co_await Engine::Until{[left] { return *left <= 0; }};
  co_await Engine::RealSeconds{CompletionDelaySeconds};
  // An empty std::function would throw when called, so a caller may pass none.
  if (onAnimationComplete) onAnimationComplete();
}

void StarAnimationController::OnEnabled() {
  if (auto* gameplay = Levels::GameplayManager::Instance()) {
    levelRestart = gameplay->LevelRestart.Subscribe(*this, [this] { StopAction(); });
  }
}

void StarAnimationController::OnDisabled() { levelRestart.Disconnect(); }

// Stars in flight keep their own share of the counter, so they can still count down after their
// coroutine is gone.
void StarAnimationController::StopAction() {
  for (Engine::TaskId id : _checkStartRoutines) StopTask(id);
  _checkStartRoutines.clear();
}

}  // namespace Vessik::UI::Animations
