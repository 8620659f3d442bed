/*
 * Stores the moment the life countdown is measured from; loading and setting both assign it before
 * raising the event, so listeners read the new moment.
 */
#include "economy/FreeLifeLog.h"

#include "platform/engine/Clock.h"

namespace Vessik::Economy {

void FreeLifeLog::OnEnabled() {
  SetFilePaths();
  Load([this](Engine::BinaryReader& reader) {
    _lastLifeConsumedDateTime = reader.ReadDateTime();
    LifeConsumeDateTimeChange.Invoke();
  });
}

void FreeLifeLog::SetLastLifeConsumedDateTime(Engine::DateTime value) {
  _lastLifeConsumedDateTime = value;
  LifeConsumeDateTimeChange.Invoke();
  Save([this](Engine::BinaryWriter& writer) { writer.WriteDateTime(_lastLifeConsumedDateTime); });
}

// Goes through the setter, so the event and the save follow.
void FreeLifeLog::ResetLastLifeConsumedDateTime() { SetLastLifeConsumedDateTime(Engine::Clock::NowUtc()); }

}  // namespace Vessik::Economy
