#pragma once
// The skill-rank table: for each rank (rank 0 first), the level time of each
// toy count, and the authored switch of the rank system.
// - The authored table stands unless a stored file holds one that reads
//   whole and has a rank; one that does not is refused with a warning.
// - An entry without seconds is warned about when the table comes in and is
//   never used. A rank that has no usable entry for a toy count answers with
//   the entry of the nearest toy count (the larger on a tie), with a warning
//   naming the rank and the count; a rank with none at all has no answer.
// Payload: SkillRankJson (text).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/StoredScriptableObject.h"
#include "level/RankData.h"

namespace Vessik::Levels {

class SkillRankData : public Core::StoredScriptableObject {
 public:
  void ReadFields(Engine::AssetFields& fields) override;
  void OnEnabled() override;

  const std::vector<RankData>& SkillRanks() const { return skillRanks; }
  std::int32_t RankCount() const { return static_cast<std::int32_t>(skillRanks.size()); }
  bool IsRankSystemActive() const { return isRankSystemActive; }
  // Seconds for `toyCount` kinds at `rank` (0 … RankCount − 1), as above.
  std::optional<std::int32_t> LevelTime(std::int32_t rank, std::int32_t toyCount) const;

  // Tool operation: a new table text, decoded, then saved. A text that does
  // not read whole changes nothing and is warned about.
  void Init(std::string_view json);

  std::string SkillRankJson;  // the table's text

 private:
  bool TryDecode(std::string_view json, const char* source);
  void WarnAboutBrokenEntries() const;

  std::vector<RankData> skillRanks;
  bool isRankSystemActive = true;  // authored; not stored
};

}  // namespace Vessik::Levels
