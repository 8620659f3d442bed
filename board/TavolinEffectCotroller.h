#pragma once
// The merge effect of the rack: a copy of `matchEffectPrefab` at each merge
// point, removed once the longest particle effect of the template's direct
// children has played (at once when they have none).
#include <glm/vec3.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"

namespace Vessik::Tavolin {

class TavolinEffectCotroller : public Engine::Component {
 public:
  void OnStart() override;
  void OnDestroyed() override;

  void OnToysMerged(glm::vec3 position);

  Engine::ObjectRef<Engine::SceneObject> matchEffectPrefab;  // authored template

 private:
  float _longestParticleLength = 0;  // seconds
  Engine::Connection matched;
};

}  // namespace Vessik::Tavolin
