#pragma once
// On the match zone's object (Quorrel): a burst at the merge point on every
// match of the pair matcher (OnToysMerged), removed once its longest
// particle effect has played (at once when its template has none).
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace Vessik::UI {

class MatchEffectController : public Engine::Component {
 public:
  void OnStart() override;

  void OnToysMerged();  // the matcher's Matched

  Engine::ObjectRef<Engine::SceneObject> matchEffectPrefab;  // authored template; none: no effect
  Engine::ObjectRef<Engine::Transform> mergePoint;           // the matcher's

 private:
  float _longestParticleLength = 0;  // seconds
};

}  // namespace Vessik::UI
