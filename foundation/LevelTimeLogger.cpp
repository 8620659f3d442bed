/*
 * Keeps one number in step with its file; the read in OnEnabled and the write in SetTime must use
 * the same type.
 */
#include "foundation/LevelTimeLogger.h"

namespace Vessik::Data {

void LevelTimeLogger::ReadFields(Engine::AssetFields& fields) { fields("time", time); }

void LevelTimeLogger::OnEnabled() {
  SetFilePaths();
  Load([this](Engine::BinaryReader& reader) { time = reader.ReadInt32(); });
}

void LevelTimeLogger::SetTime(std::int32_t value) {
  time = value;
  Save([this](Engine::BinaryWriter& writer) { writer.WriteInt32(time); });
}

}  // namespace Vessik::Data
