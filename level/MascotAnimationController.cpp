/*
 * Turns game events into mascot clips, and the end of a clip back into game flow. The cleared
 * board and the surprised moment each start a clip that plays once; its completion reaches
 * OnComplete, which starts a looping one whose completions come back the same way.
 */
#include "level/MascotAnimationController.h"

#include "platform/engine/Random.h"

namespace Vessik::Levels {

void MascotAnimationController::OnWake() {
  _gameplayManager = GameplayManager::Instance();
  _levelTimeManager = LevelTimeManager::Instance();
  _toyPool = Toys::ToyPool::Instance();
}

void MascotAnimationController::OnStart() {
  if (skeletonAnimation) {
    completion = skeletonAnimation->Complete.Subscribe(
        *this, [this](const Engine::Widgets::TrackEntry& entry) { OnComplete(entry); });
  }
  if (_toyPool) victory = _toyPool->PoolFinished.Subscribe(*this, [this] { SetVictoryAnimation(); });
  if (_levelTimeManager) {
    surprised = _levelTimeManager->IsTimeDecreased.Subscribe(*this, [this] { SetSuprisedAnimation(); });
  }
}

void MascotAnimationController::SetAnimation(std::string_view animationName, bool loop, int trackIndex) {
  if (skeletonAnimation) skeletonAnimation->SetAnimation(trackIndex, animationName, loop);
}

void MascotAnimationController::SetVictoryAnimation() {
  SetAnimation(victoryAnimation, false, Track);
  // The pause stops game time but not the clip, which must still complete for OnLevelFinish to be
  // called.
  LevelTimeManager::PauseGame();
}

void MascotAnimationController::SetSuprisedAnimation() { SetAnimation(suprisedAnimation, false, Track); }

void MascotAnimationController::SetEatAnimation() { SetAnimation(eatingAnimation, false, Track); }

void MascotAnimationController::SetIdleAnimation() { SetAnimation(idleAnimation, false, Track); }

void MascotAnimationController::OnComplete(const Engine::Widgets::TrackEntry& entry) {
  const Engine::Widgets::TrackEntry* current = skeletonAnimation ? skeletonAnimation->Current(Track) : nullptr;
  if (!current || current->animation != entry.animation) return;
  // Tested before the draw below, because SetAnimation puts another clip on the track that
  // `current` was read from.
  if (current->animation == victoryAnimation && _gameplayManager) _gameplayManager->OnLevelFinish();
  // Two of the three possible draws pick eating, so idle is the rarer clip.
  int draw = Engine::Random::RangeInclusive(-1, 1);
  SetAnimation(draw == 0 ? idleAnimation : eatingAnimation, true, Track);
}

}  // namespace Vessik::Levels
