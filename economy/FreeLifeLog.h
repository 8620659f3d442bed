#pragma once
// The moment (UTC) from which the next life is counted. A fresh file holds
// the earliest date, so the first start-up refill fills the lives.
// Every set stores, raises LifeConsumeDateTimeChange and saves; loading
// raises it too.
// Payload: the date as int64 in the binary date form.
#include "foundation/StoredScriptableObject.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Event.h"

namespace Vessik::Economy {

class FreeLifeLog : public Core::StoredScriptableObject {
 public:
  void OnEnabled() override;

  Engine::DateTime LastLifeConsumedDateTime() const { return _lastLifeConsumedDateTime; }
  void SetLastLifeConsumedDateTime(Engine::DateTime value);
  // Restarts the clock at the current UTC time.
  void ResetLastLifeConsumedDateTime();

  Engine::Event<> LifeConsumeDateTimeChange;

 private:
  Engine::DateTime _lastLifeConsumedDateTime = Engine::DateTime::MinValue();  // stored
};

}  // namespace Vessik::Economy
