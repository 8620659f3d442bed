/*
 * Holds the rank table, takes it from the authored fields or a stored text, and answers time
 * lookups. Decoding works on local values and replaces table and text only at the end, so a
 * refused text changes neither. Unusable entries stay in the table, where LevelTime skips them.
 */
#include "level/SkillRankData.h"

#include <cstdlib>

#include "platform/engine/Log.h"

namespace Vessik::Levels {

namespace {
constexpr const char* RootMember = "rankDatas";
}  // namespace

void SkillRankData::ReadFields(Engine::AssetFields& fields) {
  fields("isRankSystemActive", isRankSystemActive);
  nlohmann::json authored;
  fields("skillRanks", authored);
  if (authored.is_null()) return;
  std::vector<std::string> problems;
  // A bad authored entry becomes a default record at its own index, so the ranks after it keep
  // their numbers.
  skillRanks = ReadRecords<RankData>(authored, problems);
  for (const auto& problem : problems) Engine::Log::Warning("{}: authored rank {}; it is not used", Name(), problem);
}

void SkillRankData::OnEnabled() {
  SetFilePaths();
  bool stored = false;
  Load([this, &stored](Engine::BinaryReader& reader) { stored = TryDecode(reader.ReadString(), "stored"); });
  // A successful TryDecode has already run this check; only an authored table still in use needs
  // it here.
  if (!stored) WarnAboutBrokenEntries();
}

void SkillRankData::Init(std::string_view json) {
  if (!TryDecode(json, "new")) return;
  Save([this](Engine::BinaryWriter& writer) { writer.WriteString(SkillRankJson); });
}

bool SkillRankData::TryDecode(std::string_view json, const char* source) {
  std::string why;
  auto array = TableArray(json, RootMember, why);
  std::vector<std::string> problems;
  std::vector<RankData> ranks;
  if (array) ranks = ReadRecords<RankData>(*array, problems);
  if (!array || !problems.empty() || ranks.empty()) {
    if (array) why = problems.empty() ? "has no rank" : "rank " + problems.front();
    Engine::Log::Warning("{}: the {} table {}; the table in use stands", Name(), source, why);
    return false;
  }
  skillRanks = std::move(ranks);
  SkillRankJson = std::string(json);
  WarnAboutBrokenEntries();
  return true;
}

void SkillRankData::WarnAboutBrokenEntries() const {
  if (skillRanks.empty()) Engine::Log::Warning("{}: the table has no rank; every level time is 9 s", Name());
  for (std::size_t rank = 0; rank < skillRanks.size(); ++rank) {
    for (const auto& data : skillRanks[rank].datas) {
      if (data.IsUsable()) continue;
      Engine::Log::Warning("{}: rank {} gives {} kinds {} s; the entry is not used", Name(), rank, data.toyCount,
                           data.levelTime);
    }
  }
}

std::optional<std::int32_t> SkillRankData::LevelTime(std::int32_t rank, std::int32_t toyCount) const {
  if (rank < 0 || rank >= RankCount()) return std::nullopt;
  const Data* nearest = nullptr;
  for (const auto& data : skillRanks[rank].datas) {
    if (!data.IsUsable()) continue;
    if (data.toyCount == toyCount) return data.levelTime;
    auto distance = std::abs(static_cast<std::int64_t>(data.toyCount) - toyCount);
    // Before any candidate exists, best is distance + 1, so the first usable entry wins and the
    // tie test never dereferences a null nearest.
    auto best = nearest ? std::abs(static_cast<std::int64_t>(nearest->toyCount) - toyCount) : distance + 1;
    // For 6 kinds with entries for 4 and 8, both distances are 2 and the entry for 8 is taken.
    if (distance < best || (distance == best && data.toyCount > nearest->toyCount)) nearest = &data;
  }
  if (!nearest) return std::nullopt;
  Engine::Log::Warning("{}: rank {} has no time for {} kinds; the time for {} kinds stands in", Name(), rank, toyCount,
                       nearest->toyCount);
  return nearest->levelTime;
}

}  // namespace Vessik::Levels
