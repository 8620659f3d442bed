#pragma once
// Reward flights of the gameplay interface: combo stars from a merge and the
// claim stars of the level end. Gold flights show nothing here.
//
// Each InitClaimStars call counts its own stars: its completion runs once,
// 0.11 s of real time after the last of its own stars has landed, whatever
// the flights of other calls do. StopAction drops every pending completion;
// while enabled it hears the level controller's LevelRestart (the game
// scene's, woken before the game interface).
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Coroutine.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/TaskScheduler.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIAnimation.h"

namespace Vessik::UI::Animations {

class StarAnimationController : public UIAnimation {
 public:
  static constexpr float CompletionDelaySeconds = 0.11f;  // real time after the last star lands

  void OnEnabled() override;
  void OnDisabled() override;

  void InitComboStars(std::int32_t count, glm::vec3 mergePosition) override;
  void InitClaimStars(std::int32_t count, Action onAnimationComplete, bool isTimerAnim) override;
  // Drops the completions still waiting; the stars fly on.
  void StopAction();

  // Claim stars of all calls still in flight.
  std::int32_t StarsInFlight() const { return _starCount; }

  Engine::ObjectRef<Engine::Widgets::RectTransform> timeTextRect;  // the countdown label: start of the timer's stars

 private:
  Engine::Coroutine CheckStart(std::shared_ptr<std::int32_t> remaining, Action onAnimationComplete);

  std::vector<Engine::TaskId> _checkStartRoutines;  // one per call still waiting
  std::int32_t _starCount = 0;
  Engine::Connection levelRestart;
};

}  // namespace Vessik::UI::Animations
