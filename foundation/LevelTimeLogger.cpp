/*
 * Keeps two integers in a stored file: enabling the object reads them back, and each setter writes
 * both again. The write order in SaveFields must therefore match the read order in OnEnabled.
 */
#include "foundation/LevelTimeLogger.h"

namespace Vessik::Data {

// Only the time is an asset field.
void LevelTimeLogger::ReadFields(Engine::AssetFields& fields) { fields("time", time); }

void LevelTimeLogger::OnEnabled() {
  SetFilePaths();
  Load([this](Engine::BinaryReader& reader) {
    time = reader.ReadInt32();
    stars = reader.Remaining() > 0 ? reader.ReadInt32() : 0;
  });
}

void LevelTimeLogger::SetTime(std::int32_t value) {
  time = value;
  SaveFields();
}

void LevelTimeLogger::SetStars(std::int32_t value) {
  stars = value;
  SaveFields();
}

void LevelTimeLogger::SaveFields() {
  Save([this](Engine::BinaryWriter& writer) {
    writer.WriteInt32(time);
    writer.WriteInt32(stars);
  });
}

}  // namespace Vessik::Data
