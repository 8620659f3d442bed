/*
 * Keeps one Boolean in the base class's file; the paths are set before Load, which does nothing
 * without them.
 */
#include "foundation/SaveDataLogger.h"

namespace Vessik::Core {

void SaveDataLogger::ReadFields(Engine::AssetFields& fields) { fields("databaseExists", databaseExists); }

void SaveDataLogger::OnEnabled() {
  SetFilePaths();
  Load([this](Engine::BinaryReader& reader) { databaseExists = reader.ReadBoolean(); });
}

void SaveDataLogger::SetHaveSavedObjectData(bool value) {
  // Assigned first, because the writer reads the field.
  databaseExists = value;
  Save([this](Engine::BinaryWriter& writer) { writer.WriteBoolean(databaseExists); });
}

}  // namespace Vessik::Core
