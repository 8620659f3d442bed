#include "ui/ToyPlaceEffectController.h"

#include "ui/EffectLength.h"

namespace Vessik::UI {

void ToyPlaceEffectController::OnStart() { _longestParticleLength = LongestParticleLength(toyPlaceEffectPrefab.Get()); }

void ToyPlaceEffectController::OnToysPlaced(glm::vec3 position, glm::quat rotation) {
  if (!toyPlaceEffectPrefab) return;
  auto& effect = Engine::Instantiate(*toyPlaceEffectPrefab, position, rotation);
  Engine::Destroy(effect, _longestParticleLength);
}

}  // namespace Vessik::UI
