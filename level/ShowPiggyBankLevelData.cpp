/*
 * Fills the level list from the authored fields and then from a stored table text, which replaces
 * it only if every record reads. Loading and Init share one decoder that commits the list and its
 * text together or leaves both alone.
 */
#include "level/ShowPiggyBankLevelData.h"

#include "platform/engine/Log.h"

namespace Vessik::Levels {

void ShowPiggyBankLevelData::ReadFields(Engine::AssetFields& fields) {
  nlohmann::json authored;
  fields("piggyBankLevelDatas", authored);
  if (authored.is_null()) return;
  std::vector<std::string> problems;
  // A bad authored entry keeps its place as a default record, whereas one bad entry in a table
  // text refuses the whole text.
  piggyBankLevelDatas = ReadRecords<PiggyBankLevelData>(authored, problems);
  for (const auto& problem : problems) Engine::Log::Warning("{}: authored level {}; it is not used", Name(), problem);
}

void ShowPiggyBankLevelData::OnEnabled() {
  SetFilePaths();
  Load([this](Engine::BinaryReader& reader) { TryDecode(reader.ReadString(), "stored"); });
}

void ShowPiggyBankLevelData::Init(std::string_view json) {
  if (!TryDecode(json, "new")) return;
  // The writer stores the text that the successful decode has just set.
  Save([this](Engine::BinaryWriter& writer) { writer.WriteString(PiggyBankLevelDatasJson); });
}

bool ShowPiggyBankLevelData::TryDecode(std::string_view json, const char* source) {
  std::string why;
  auto array = TableArray(json, "piggyBankLevelData", why);
  std::vector<std::string> problems;
  std::vector<PiggyBankLevelData> decoded;
  if (array) decoded = ReadRecords<PiggyBankLevelData>(*array, problems);
  if (!array || !problems.empty()) {
    if (array) why = "level " + problems.front();
    Engine::Log::Warning("{}: the {} table {}; the table in use stands", Name(), source, why);
    return false;
  }
  piggyBankLevelDatas = std::move(decoded);
  PiggyBankLevelDatasJson = std::string(json);
  return true;
}

}  // namespace Vessik::Levels
