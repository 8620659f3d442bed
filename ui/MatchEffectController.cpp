#include "ui/MatchEffectController.h"

#include "ui/EffectLength.h"

namespace Vessik::UI {

void MatchEffectController::OnStart() { _longestParticleLength = LongestParticleLength(matchEffectPrefab.Get()); }

void MatchEffectController::OnToysMerged() {
  if (!matchEffectPrefab || !mergePoint) return;
  auto& effect = Engine::Instantiate(*matchEffectPrefab, mergePoint->Position(), mergePoint->Rotation());
  Engine::Destroy(effect, _longestParticleLength);
}

}  // namespace Vessik::UI
