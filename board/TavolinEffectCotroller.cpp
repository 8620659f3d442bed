/*
 * Measures the longest particle effect of the template once at start, then answers each merge the
 * rack reports by spawning a copy there and scheduling its removal after that time.
 */
#include "board/TavolinEffectCotroller.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "board/MatchObjects.h"
#include "platform/engine/SceneSearch.h"
#include "platform/ui/ParticleEffect.h"

namespace Vessik::Tavolin {

void TavolinEffectCotroller::OnStart() {
  if (matchEffectPrefab) {
    for (auto* child : matchEffectPrefab->transform().Children()) {
      for (auto* effect : child->Owner().GetAll<Engine::Widgets::ParticleEffect>()) {
        _longestParticleLength = std::max(_longestParticleLength, effect->duration);
      }
    }
  }
  auto* rackObject = Engine::FindTagged("Matcher");
  // Looked up only here, so without a tagged object carrying MatchObjects no merge is heard.
  if (auto* rack = rackObject ? rackObject->Get<MatchObjects>() : nullptr) {
    matched = rack->Matched.Subscribe(*this, [this](glm::vec3 position) { OnToysMerged(position); });
  }
}

void TavolinEffectCotroller::OnDestroyed() { matched.Disconnect(); }

void TavolinEffectCotroller::OnToysMerged(glm::vec3 position) {
  if (!matchEffectPrefab) return;
  // glm's quaternion takes w first, so this is the identity rotation.
  auto& effect = Engine::Instantiate(*matchEffectPrefab, position, glm::quat(1, 0, 0, 0));
  Engine::Destroy(effect, _longestParticleLength);
}

}  // namespace Vessik::Tavolin
