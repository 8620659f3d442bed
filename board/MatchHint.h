#pragma once
// Hears every use of the hint power-up while enabled. On the rack board it
// runs the rack hint and sends "use_hint"; a hint that moved no toy gives
// its unit back and sends nothing. The pair board's hint is not handled
// here: there the unit is given back too.
#include "economy/PowerUp.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"

namespace Vessik::Tavolin {

class MatchHint : public Engine::Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

  void PairHintAutoMatch();
  static void TrackUsageForAnalytics();

  Engine::ObjectRef<Economy::PowerUp> pairHint;  // authored: the hint power-up

 private:
  void GiveHintBack();

  Engine::Connection used;
};

}  // namespace Vessik::Tavolin
