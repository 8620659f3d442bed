#pragma once
// On the match zone's object (Quorrel): a puff where a toy reaches a slot
// of the pair matcher on its object (OnToysPlaced), removed once its longest particle
// effect has played (at once when its template has none).
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "board/Matcher.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"

namespace Vessik::UI {

class ToyPlaceEffectController : public Engine::Component {
 public:
  void OnStart() override;

  void OnToysPlaced(glm::vec3 position, glm::quat rotation);  // the matcher's ToyPlaced

  Engine::ObjectRef<Engine::SceneObject> toyPlaceEffectPrefab;  // authored template; none: no effect

 private:
  float _longestParticleLength = 0;  // seconds
  Engine::ObjectRef<Toys::Matcher> _matcher;  // on its own object
  Engine::Connection placements;
};

}  // namespace Vessik::UI
