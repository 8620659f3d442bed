#pragma once
// The Palomir mascot beside the board, on track 0 of its skeletal graphic
// (which plays on real time, also while the game is paused).
// - The victory plays once and pauses the game at once; when it has played,
//   LevelFinishRequested asks the level controller for the payout.
// - Every completion of the animation now on track 0 then draws the next:
//   eating for -1 or 1, idle for 0, looping, so each loop draws again.
// - A completion of an entry that is no longer on track 0 is ignored.
// Its triggers (the cleared board, a time decrease) come from the board's
// live-toy registry and the countdown, which subscribe it.
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/SkeletonAnimation.h"

namespace Vessik::Levels {

class MascotAnimationController : public Engine::Component {
 public:
  static constexpr int Track = 0;

  void OnStart() override;

  void SetVictoryAnimation();
  void SetSuprisedAnimation();
  void SetEatAnimation();
  void SetIdleAnimation();
  void SetAnimation(std::string_view animationName, bool loop, int trackIndex);

  Engine::Event<> LevelFinishRequested;  // the victory has played

  Engine::ObjectRef<Engine::Widgets::SkeletonAnimation> skeletonAnimation;
  std::string eatingAnimation = "eat";
  std::string idleAnimation = "idle";
  std::string suprisedAnimation = "surprised";
  std::string victoryAnimation = "victory";

 private:
  void OnComplete(const Engine::Widgets::TrackEntry& entry);

  Engine::Connection completion;
};

}  // namespace Vessik::Levels
