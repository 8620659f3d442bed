/*
 * Keeps a list of toy records and stores it as a count followed by that many records.
 * OnRecordsRead lets a subclass take the count once the list is filled.
 */
#include "foundation/ToyDataLogger.h"

namespace Vessik::Data {

void ToyDataLogger::OnEnabled() {
  SetFilePaths();
  Load([this](Engine::BinaryReader& reader) {
    // The reader can run again during a save that retries an unread file; without clearing, its
    // records would be added to those in memory.
    toyDatas.clear();
    std::int32_t count = reader.ReadInt32();
    for (std::int32_t i = 0; i < count; ++i) toyDatas.push_back(ToyData::Read(reader));
    OnRecordsRead(count);
  });
}

void ToyDataLogger::Init(const std::string& toyId, const Engine::Transform& toyPosition) {
  glm::vec3 at = toyPosition.Position();
  toyDatas.push_back({toyId, at.x, at.y, at.z});
  if (OnGameDataChanged) OnGameDataChanged();
}

void ToyDataLogger::SaveData() {
  Save([this](Engine::BinaryWriter& writer) {
    writer.WriteInt32(static_cast<std::int32_t>(toyDatas.size()));
    for (const ToyData& data : toyDatas) data.Write(writer);
  });
}

}  // namespace Vessik::Data
