#pragma once
// When (UTC) the free gold was last taken. A fresh file holds the earliest
// date, so the first free gold is ready at once. Every set stores, raises
// GoldConsumeDateTimeChange and saves; loading raises it too.
// Payload: the date as int64 in the binary date form.
#include "foundation/StoredScriptableObject.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Event.h"

namespace Vessik::Economy {

class FreeGoldLog : public Core::StoredScriptableObject {
 public:
  void OnEnabled() override;

  Engine::DateTime LastFreeGoldTakenTime() const { return _lastFreeGoldTakenTime; }
  void SetLastFreeGoldTakenTime(Engine::DateTime value);

  Engine::Event<> GoldConsumeDateTimeChange;

 private:
  Engine::DateTime _lastFreeGoldTakenTime = Engine::DateTime::MinValue();  // stored
};

}  // namespace Vessik::Economy
