#pragma once
// On the match zone's object (Quorrel): a burst at the merge point on every
// match of the pair matcher on its object (OnToysMerged), removed once its longest
// particle effect has played (at once when its template has none).
#include "board/Matcher.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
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
  Engine::ObjectRef<Toys::Matcher> _matcher;  // on its own object
  Engine::Connection matches;
};

}  // namespace Vessik::UI
