/*
 * Holds the starter patterns and the repeating cycle, and finds the pattern for a level.
 * ReadFields fills both lists from the asset; OnEnabled can replace them from the stored file, and
 * Init replaces and saves them. Both replacements go through TryDecode, which swaps lists and
 * texts together once both texts have read whole. Lookups return pointers into the lists, so a
 * replacement makes earlier results invalid.
 */
#include "level/DifficultyPatternData.h"

#include <algorithm>
#include <cstdlib>

#include "platform/engine/Log.h"

namespace Vessik::Levels {

namespace {
constexpr const char* RootMember = "difficultyPattern";

std::vector<DifficultyPattern> ReadAuthored(Engine::AssetFields& fields, const std::string& asset, const char* list) {
  nlohmann::json authored;
  fields(list, authored);
  // A null list counts as empty and gives no warning here.
  if (authored.is_null()) return {};
  std::vector<std::string> problems;
  auto patterns = ReadRecords<DifficultyPattern>(authored, problems);
  for (const auto& problem : problems) {
    Engine::Log::Warning("{}: authored {} {}; it is not used", asset, list, problem);
  }
  return patterns;
}

// The pattern text's records, or false with `why`.
bool Decode(std::string_view text, std::vector<DifficultyPattern>& patterns, std::string& why) {
  auto array = TableArray(text, RootMember, why);
  if (!array) return false;
  std::vector<std::string> problems;
  patterns = ReadRecords<DifficultyPattern>(*array, problems);
  // Only the first problem is reported. On failure the output list may still hold some records, so
  // callers pass a local list and drop it.
  if (!problems.empty()) why = problems.front();
  return problems.empty();
}
}  // namespace

void DifficultyPatternData::ReadFields(Engine::AssetFields& fields) {
  difficultyPatterns = ReadAuthored(fields, Name(), "difficultyPatterns");
  starterDifficultyPatterns = ReadAuthored(fields, Name(), "starterDifficultyPatterns");
}

void DifficultyPatternData::OnEnabled() {
  SetFilePaths();
  // Stays false unless a stored table is accepted; the callback sets it by reference while Load
  // runs.
  bool stored = false;
  Load([this, &stored](Engine::BinaryReader& reader) {
    // The cycle comes first, in the order SaveTexts writes. Changing one side alone would exchange
    // the two lists.
    std::string cycle = reader.ReadString();
    std::string starter = reader.ReadString();
    stored = TryDecode(starter, cycle, "stored");
  });
  // TryDecode already checks the entries of a table it accepts, so this covers just the case where
  // the authored lists stay in use.
  if (!stored) WarnAboutBrokenEntries();
}

void DifficultyPatternData::Init(std::string_view starterJson, std::string_view cycleJson) {
  if (TryDecode(starterJson, cycleJson, "new")) SaveTexts();
}

bool DifficultyPatternData::TryDecode(std::string_view starterJson, std::string_view cycleJson, const char* source) {
  // Decoding into locals keeps the members untouched when the first text reads well and the second
  // does not.
  std::vector<DifficultyPattern> starters;
  std::vector<DifficultyPattern> cycle;
  std::string why;
  if (!Decode(starterJson, starters, why)) {
    Engine::Log::Warning("{}: the {} starter patterns {}; the patterns in use stand", Name(), source, why);
    return false;
  }
  if (!Decode(cycleJson, cycle, why)) {
    Engine::Log::Warning("{}: the {} cycle {}; the patterns in use stand", Name(), source, why);
    return false;
  }
  // Only the cycle must have entries. An empty starter list is accepted, and the cycle then begins
  // at level 1.
  if (cycle.empty()) {
    Engine::Log::Warning("{}: the {} cycle is empty; the patterns in use stand", Name(), source);
    return false;
  }
  starterDifficultyPatterns = std::move(starters);
  difficultyPatterns = std::move(cycle);
  StarterDifficultyPatternJson = std::string(starterJson);
  DifficultyPatternJson = std::string(cycleJson);
  WarnAboutBrokenEntries();
  return true;
}

void DifficultyPatternData::WarnAboutBrokenEntries() const {
  if (difficultyPatterns.empty()) {
    Engine::Log::Warning("{}: the cycle is empty; levels past the starters get no toys", Name());
  }
  auto warnUnusable = [this](const std::vector<DifficultyPattern>& list, const char* name) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i].IsUsable()) continue;
      Engine::Log::Warning("{}: {} entry {} has {} kinds and {} s; the nearest usable entry stands in", Name(), name, i,
                           list[i].objectCount, list[i].time);
    }
  };
  warnUnusable(starterDifficultyPatterns, "starter");
  warnUnusable(difficultyPatterns, "cycle");
  // The starter range is the length of the list, not its highest stage: three patterns cover
  // levels 1 to 3 whatever their stages say.
  auto count = static_cast<std::int32_t>(starterDifficultyPatterns.size());
  for (std::int32_t level = 1; level <= count; ++level) {
    bool own = false;
    for (const auto& pattern : starterDifficultyPatterns) own = own || pattern.stage == level;
    if (!own) {
      Engine::Log::Warning("{}: no starter pattern has stage {}; that level takes the nearest stage", Name(), level);
    }
  }
}

const DifficultyPattern* DifficultyPatternData::StarterPatternFor(std::int32_t level) const {
  for (const auto& pattern : starterDifficultyPatterns) {
    // An exact match is tried before the range check, so a usable pattern with a stage beyond the
    // list's length still answers for its level.
    if (pattern.stage == level && pattern.IsUsable()) return &pattern;
  }
  if (level > static_cast<std::int32_t>(starterDifficultyPatterns.size())) return nullptr;
  const DifficultyPattern* nearest = nullptr;
  for (const auto& pattern : starterDifficultyPatterns) {
    if (!pattern.IsUsable()) continue;
    // Widened to 64 bits so that the subtraction can't overflow for extreme stages.
    auto distance = std::abs(static_cast<std::int64_t>(pattern.stage) - level);
    // With nothing found yet, distance + 1 lets the first usable entry win. For level 2 with
    // usable stages 3 and 1, both are 1 away and the tie goes to stage 1.
    auto best = nearest ? std::abs(static_cast<std::int64_t>(nearest->stage) - level) : distance + 1;
    if (distance < best || (distance == best && pattern.stage < nearest->stage)) nearest = &pattern;
  }
  return nearest;
}

const DifficultyPattern* DifficultyPatternData::CyclePatternFor(std::int32_t level) const {
  auto count = static_cast<std::int64_t>(difficultyPatterns.size());
  // With 5 starters and a cycle of 4, level 6 gives 0 and level 12 gives 6, which becomes index 2.
  auto past = static_cast<std::int64_t>(level) - static_cast<std::int64_t>(starterDifficultyPatterns.size()) - 1;
  // A level inside the starter range starts the search at entry 0; testing count first avoids a
  // modulo by zero.
  std::int64_t index = past >= 0 && count > 0 ? past % count : 0;
  for (std::int64_t distance = 0; distance < count; ++distance) {
    // Searches outward without wrapping round: from index 2 of 4 the order is 2, 1, 3, 0. At
    // distance 0 both positions are the same entry.
    for (std::int64_t at : {index - distance, index + distance}) {
      if (at >= 0 && at < count && difficultyPatterns[at].IsUsable()) return &difficultyPatterns[at];
    }
  }
  return nullptr;
}

bool DifficultyPatternData::HasUsableCycle() const {
  return std::any_of(difficultyPatterns.begin(), difficultyPatterns.end(), [](const auto& p) { return p.IsUsable(); });
}

void DifficultyPatternData::SaveTexts() {
  Save([this](Engine::BinaryWriter& writer) {
    writer.WriteString(DifficultyPatternJson);
    writer.WriteString(StarterDifficultyPatternJson);
  });
}

}  // namespace Vessik::Levels
