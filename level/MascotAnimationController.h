#pragma once
// The Palomir mascot beside the board, on track 0 of its skeletal graphic
// (which plays on real time, also while the game is paused).
// - The victory plays once and pauses the game at once; when it has played,
//   the level controller's OnLevelFinish starts the payout.
// - Every completion of the animation now on track 0 then draws the next:
//   eating for -1 or 1, idle for 0, looping, so each loop draws again.
// - A completion of an entry that is no longer on track 0 is ignored.
// The level controller, the countdown and the live-toy registry live in the
// game scene, woken before the game interface that holds the mascot: it
// takes them when it wakes and hears the cleared board (victory) and the
// countdown's surprised moments from when it starts.
#include <string>
#include <string_view>

#include "board/ToyPool.h"
#include "level/GameplayManager.h"
#include "level/LevelTimeManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/SkeletonAnimation.h"

namespace Vessik::Levels {

class MascotAnimationController : public Engine::Component {
 public:
  static constexpr int Track = 0;

  void OnWake() override;
  void OnStart() override;

  void SetVictoryAnimation();
  void SetSuprisedAnimation();
  void SetEatAnimation();
  void SetIdleAnimation();
  void SetAnimation(std::string_view animationName, bool loop, int trackIndex);

  Engine::ObjectRef<Engine::Widgets::SkeletonAnimation> skeletonAnimation;
  std::string eatingAnimation = "eat";
  std::string idleAnimation = "idle";
  std::string suprisedAnimation = "surprised";
  std::string victoryAnimation = "victory";

 private:
  void OnComplete(const Engine::Widgets::TrackEntry& entry);

  Engine::ObjectRef<GameplayManager> _gameplayManager;
  Engine::ObjectRef<LevelTimeManager> _levelTimeManager;
  Engine::ObjectRef<Toys::ToyPool> _toyPool;
  Engine::Connection completion;
  Engine::Connection victory;
  Engine::Connection surprised;
};

}  // namespace Vessik::Levels
