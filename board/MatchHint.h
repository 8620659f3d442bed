#pragma once
// Hears every use of the hint power-up while enabled. On the rack board it
// runs the rack hint; on the pair board it completes a pair through the
// Matcher on its own object (the slot-1 kind, else a random free kind).
// A hint that took no toy gives its unit back and sends nothing; one that
// did sends "use_hint".
#include "board/Matcher.h"
#include "board/ToyPool.h"
#include "economy/PowerUp.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"

namespace Vessik::Tavolin {

class MatchHint : public Engine::Component {
 public:
  void OnWake() override;
  void OnStart() override;
  void OnEnabled() override;
  void OnDisabled() override;

  void PairHintAutoMatch();
  static void TrackUsageForAnalytics();

  Engine::ObjectRef<Economy::PowerUp> pairHint;  // authored: the hint power-up

 private:
  void GiveHintBack();
  bool PairHint();

  Engine::ObjectRef<Toys::Matcher> _matcher;
  Engine::ObjectRef<Toys::ToyPool> _toyPool;

  Engine::Connection used;
};

}  // namespace Vessik::Tavolin
