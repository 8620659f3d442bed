/*
 * Keeps the level table both as decoded entries and as the text they came from. Authored entries
 * are read one by one, and those that fail are reported. Stored or new text goes through
 * TryDecode, which replaces entries and text together or leaves both alone.
 */
#include "level/LevelDataLogger.h"

#include "platform/engine/Log.h"

namespace Vessik::Levels {

void LevelDataLogger::ReadFields(Engine::AssetFields& fields) {
  nlohmann::json authored;
  fields("levelDatas", authored);
  if (authored.is_null()) return;
  std::vector<std::string> problems;
  levelDatas = ReadRecords<LevelData>(authored, problems);
  for (const auto& problem : problems) Engine::Log::Warning("{}: authored level {}; it is not used", Name(), problem);
}

void LevelDataLogger::OnEnabled() {
  SetFilePaths();
  Load([this](Engine::BinaryReader& reader) { TryDecode(reader.ReadString(), "stored"); });
}

void LevelDataLogger::Init(std::string_view json) {
  if (!TryDecode(json, "new")) return;
  OnLevelDataChanged.Invoke();
  Save([this](Engine::BinaryWriter& writer) { writer.WriteString(LevelDatasJson); });
}

bool LevelDataLogger::TryDecode(std::string_view json, const char* source) {
  std::string why;
  auto array = TableArray(json, "levelData", why);
  std::vector<std::string> problems;
  std::vector<LevelData> decoded;
  if (array) decoded = ReadRecords<LevelData>(*array, problems);
  // One unreadable entry is enough to refuse the text, and the warning names just the first.
  if (!array || !problems.empty()) {
    if (array) why = "level " + problems.front();
    Engine::Log::Warning("{}: the {} table {}; the table in use stands", Name(), source, why);
    return false;
  }
  levelDatas = std::move(decoded);
  // Init saves this text as given, not a re-encoding of the entries.
  LevelDatasJson = std::string(json);
  return true;
}

}  // namespace Vessik::Levels
