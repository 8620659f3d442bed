/*
 * Stores the moment the free gold was last taken and announces it on loading and on setting.
 */
#include "economy/FreeGoldLog.h"

namespace Vessik::Economy {

void FreeGoldLog::OnEnabled() {
  SetFilePaths();
  Load([this](Engine::BinaryReader& reader) {
    _lastFreeGoldTakenTime = reader.ReadDateTime();
    GoldConsumeDateTimeChange.Invoke();
  });
}

void FreeGoldLog::SetLastFreeGoldTakenTime(Engine::DateTime value) {
  _lastFreeGoldTakenTime = value;
  // The field is assigned first, so a listener that reads the getter sees the new moment.
  GoldConsumeDateTimeChange.Invoke();
  Save([this](Engine::BinaryWriter& writer) { writer.WriteDateTime(_lastFreeGoldTakenTime); });
}

}  // namespace Vessik::Economy
