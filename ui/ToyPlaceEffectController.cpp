/*
 * Measures the template once at start and reuses that length for every copy it spawns.
 */
#include "ui/ToyPlaceEffectController.h"

#include "platform/engine/SceneObject.h"
#include "ui/EffectLength.h"

namespace Vessik::UI {

void ToyPlaceEffectController::OnStart() {
  // Measured before the subscription, because the handler passes this length as the delay before
  // each copy is destroyed.
  _longestParticleLength = LongestParticleLength(toyPlaceEffectPrefab.Get());
  _matcher = Owner().Get<Toys::Matcher>();
  if (_matcher) {
    placements = _matcher->ToyPlaced.Subscribe(*this, [this](glm::vec3 at, glm::quat turn) { OnToysPlaced(at, turn); });
  }
}

void ToyPlaceEffectController::OnToysPlaced(glm::vec3 position, glm::quat rotation) {
  if (!toyPlaceEffectPrefab) return;
  auto& effect = Engine::Instantiate(*toyPlaceEffectPrefab, position, rotation);
  Engine::Destroy(effect, _longestParticleLength);
}

}  // namespace Vessik::UI
