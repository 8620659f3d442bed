/*
 * Measures the effect template once, then spawns a separate copy for each match with its own timed
 * removal, so quick matches can overlap.
 */
#include "ui/MatchEffectController.h"

#include "platform/engine/SceneObject.h"
#include "ui/EffectLength.h"

namespace Vessik::UI {

void MatchEffectController::OnStart() {
  // Measured before subscribing, so the first match already has its length.
  _longestParticleLength = LongestParticleLength(matchEffectPrefab.Get());
  _matcher = Owner().Get<Toys::Matcher>();
  if (_matcher) matches = _matcher->Matched.Subscribe(*this, [this] { OnToysMerged(); });
}

void MatchEffectController::OnToysMerged() {
  if (!matchEffectPrefab || !mergePoint) return;
  auto& effect = Engine::Instantiate(*matchEffectPrefab, mergePoint->Position(), mergePoint->Rotation());
  Engine::Destroy(effect, _longestParticleLength);
}

}  // namespace Vessik::UI
