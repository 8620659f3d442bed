#pragma once
// The flag of a saved unfinished level: true while a saved level waits to be
// resumed. Every set stores and saves (no event, also when unchanged).
// Payload: Boolean databaseExists.
#include "foundation/StoredScriptableObject.h"

namespace Vessik::Core {

class SaveDataLogger : public StoredScriptableObject {
 public:
  void ReadFields(Engine::AssetFields& fields) override;
  void OnEnabled() override;

  bool HaveSavedObjectData() const { return databaseExists; }
  void SetHaveSavedObjectData(bool value);

 private:
  bool databaseExists = false;  // stored; authored first value
};

}  // namespace Vessik::Core
