#pragma once
// The difficulty patterns: starter patterns for the first levels (stage s is
// level s) and a cycle that repeats for every later level.
// - The authored lists stand unless a stored file holds a table that reads
//   whole; a stored table that does not (not JSON, an unreadable entry, an
//   empty cycle) is refused with a warning and the authored lists stand.
// - Entries that break the table's rules (no kinds or no seconds, a level of
//   the starter range without its own pattern, an empty cycle) are warned
//   about by asset and entry when the table comes in; the lookups then use
//   the nearest usable entry, so no level is sized from outside a list.
// Payload: DifficultyPatternJson, then StarterDifficultyPatternJson (texts).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/StoredScriptableObject.h"
#include "level/DifficultyPattern.h"

namespace Vessik::Levels {

class DifficultyPatternData : public Core::StoredScriptableObject {
 public:
  void ReadFields(Engine::AssetFields& fields) override;
  void OnEnabled() override;

  const std::vector<DifficultyPattern>& DifficultyPatterns() const { return difficultyPatterns; }
  const std::vector<DifficultyPattern>& StarterDifficultyPatterns() const { return starterDifficultyPatterns; }

  // The starter pattern of `level`: its own, or inside the starter range the
  // usable one of the nearest stage (the lower on a tie); null past the range.
  const DifficultyPattern* StarterPatternFor(std::int32_t level) const;
  // The cycle pattern of a level past the starters: entry (level − S − 1) mod C,
  // or the nearest usable entry (the earlier on a tie); null with no usable entry.
  const DifficultyPattern* CyclePatternFor(std::int32_t level) const;
  bool HasUsableCycle() const;

  // Tool operation: new table texts, decoded, then saved. Texts that do not
  // read whole change nothing and are warned about.
  void Init(std::string_view starterJson, std::string_view cycleJson);

  std::string DifficultyPatternJson;         // the cycle's text
  std::string StarterDifficultyPatternJson;  // the starter patterns' text

 private:
  bool TryDecode(std::string_view starterJson, std::string_view cycleJson, const char* source);
  void WarnAboutBrokenEntries() const;
  void SaveTexts();

  std::vector<DifficultyPattern> difficultyPatterns;         // the cycle
  std::vector<DifficultyPattern> starterDifficultyPatterns;  // stages 1 to N
};

}  // namespace Vessik::Levels
