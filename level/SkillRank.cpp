/*
 * Keeps a rank and a failure counter, stores them, and turns a level number into a toy count and a
 * time limit. A starter pattern brings its own time; otherwise the cycle pattern's difficulty
 * shifts the rank that is looked up in the rank table. IncreaseRank runs that lookup for two
 * neighbouring ranks to decide on a rise. A rise or fall notifies listeners, stores, and then
 * reports to analytics.
 */
#include "level/SkillRank.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "foundation/analytics/EventSender.h"
#include "platform/engine/Log.h"

namespace Vessik::Levels {

using Enums::GameType;

namespace {
[[noreturn]] void EditionOutOfRange(GameType gameType) {
  throw std::out_of_range("game type " + std::to_string(static_cast<int>(gameType)) + " is not an edition");
}
}  // namespace

void SkillRank::ReadFields(Engine::AssetFields& fields) {
  fields("skillRankData", skillRankData)("difficultyPatternData", difficultyPatternData);
  fields("levelDataLogger", levelDataLogger)("userData", userData);
  fields("rankPoint", _rankPoint)("remainFailure", _remainFailure);
}

void SkillRank::OnEnabled() {
  SetFilePaths();
  Load([this](Engine::BinaryReader& reader) {
    // The read order must match the write order in Store, or rank and counter would trade places.
    _rankPoint = reader.ReadInt32();
    _remainFailure = reader.ReadInt32();
    OnChangeValue.Invoke();
    Analytics::EventSender::SetUserProperty(_rankPoint);
  });
}

GameType SkillRank::Edition() const { return userData ? userData->GameType() : GameType::Tavolin; }

std::int32_t SkillRank::GetLevelToyCount(std::int32_t level) const {
  // CyclePatternFor's result is dereferenced below without a null test, so a usable cycle is
  // required first. Without one even a starter level gets 0.
  if (!difficultyPatternData || !difficultyPatternData->HasUsableCycle()) return 0;
  switch (Edition()) {
    case GameType::Quorrel: return 1;
    case GameType::Tavolin:
    case GameType::Palomir: {
      const DifficultyPattern* pattern = difficultyPatternData->StarterPatternFor(level);
      if (!pattern) pattern = difficultyPatternData->CyclePatternFor(level);
      return pattern->objectCount;
    }
  }
  EditionOutOfRange(Edition());
}

std::int32_t SkillRank::GetLevelTime(std::int32_t level, std::int32_t offsetRank) {
  switch (Edition()) {
    case GameType::Quorrel: return FallbackSeconds;
    case GameType::Tavolin:
    case GameType::Palomir: break;
    default: EditionOutOfRange(Edition());
  }
  if (!difficultyPatternData) return FallbackSeconds;
  if (const DifficultyPattern* starter = difficultyPatternData->StarterPatternFor(level)) {
    Engine::Log::Info("Level is = " + std::to_string(level));
    Engine::Log::Info("Level stage is = " + std::to_string(starter->stage));
    return starter->time;
  }
  const DifficultyPattern* pattern = difficultyPatternData->CyclePatternFor(level);
  if (!pattern) return FallbackSeconds;
  if (!skillRankData || !skillRankData->IsRankSystemActive()) return pattern->time;
  // Clamping happens twice. With ten ranks, rank point 8 and difficulty 2, the inner result is
  // already 9, so offsets 0 and 1 both give 9; IncreaseRank then sees a gap of 0 and does not
  // raise the rank.
  std::int32_t rank = ClampRank(static_cast<std::int64_t>(GetTempRank(pattern->difficulty)) + offsetRank);
  tmpRankPoint = rank;
  return skillRankData->LevelTime(rank, pattern->objectCount).value_or(FallbackSeconds);
}

std::int32_t SkillRank::ClampRank(std::int64_t rank) const {
  std::int32_t top = skillRankData ? skillRankData->RankCount() - 1 : 0;
  // The 64-bit argument keeps a sum of two int32 values from overflowing before the clamp. An
  // empty table makes top -1, and max keeps the bounds in order, giving rank 0.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(rank, 0, std::max(top, 0)));
}

std::int32_t SkillRank::GetTempRank(std::int32_t diff) const {
  return ClampRank(static_cast<std::int64_t>(_rankPoint) + diff);
}

std::int32_t SkillRank::StarterLevelCount() const {
  switch (Edition()) {
    case GameType::Quorrel: return 0;
    case GameType::Tavolin:
      return difficultyPatternData ? static_cast<std::int32_t>(difficultyPatternData->StarterDifficultyPatterns().size()) : 0;
    case GameType::Palomir: return levelDataLogger ? static_cast<std::int32_t>(levelDataLogger->LevelDatas().size()) : 0;
  }
  EditionOutOfRange(Edition());
}

void SkillRank::IncreaseRank(std::int32_t leftLevelTime, std::int32_t level) {
  if (!skillRankData || !skillRankData->IsRankSystemActive()) return;
  std::int32_t top = std::max(skillRankData->RankCount() - 1, 0);
  // A stored rank beyond the table also lands here: 12 with ten ranks is pulled down to 9.
  if (_rankPoint >= top) {
    SetRankPoint(top);
    return;
  }
  // A gap left at 0, as for Quorrel and starter levels, means no rise below.
  std::int64_t gap = 0;
  std::int32_t starters = StarterLevelCount();  // throws for an edition outside 0 to 2
  if (Edition() != GameType::Quorrel && starters < level) {
    std::int32_t atRank = GetLevelTime(level, 0);
    std::int32_t atNextRank = GetLevelTime(level, 1);
    Engine::Log::Info("IncreaseRank: {0} # {1}", atRank, atNextRank);
    gap = static_cast<std::int64_t>(atRank) - atNextRank;
  }
  Engine::Log::Info("IncreaseRank: {0} # {1}", leftLevelTime, gap);
  // With 60 s at this rank and 50 s at the next, the gap is 10: 11 seconds left raises the rank,
  // 10 does not.
  if (gap <= 0 || gap >= leftLevelTime) return;
  std::int32_t from = _rankPoint;
  SetRankPoint(from + 1);
  Analytics::EventSender::SetUserProperty(_rankPoint);
  SendRankEvent(from, _rankPoint);
}

void SkillRank::DecreaseRank() {
  if (!skillRankData || !skillRankData->IsRankSystemActive()) return;
  if (_rankPoint <= 0) {
    SetRankPoint(0);
    return;
  }
  // From 3 the counter goes to 2, 1 and 0, so the third time-up lowers the rank. Listeners hear of
  // the 0 first and of the new rank in a second notification.
  SetRemainFailure(_remainFailure - 1);
  if (_remainFailure > 0) return;
  // Assigned directly instead of through the setters, so listeners never see the lowered rank with
  // a spent counter, and one store holds both values.
  _rankPoint -= 1;
  _remainFailure = AdjustMAXFailure;
  OnChangeValue.Invoke();
  Store();
  Analytics::EventSender::SetUserProperty(_rankPoint);
  SendRankEvent(_rankPoint + 1, _rankPoint);
}

void SkillRank::SetRankPoint(std::int32_t value) {
  _rankPoint = value;
  OnChangeValue.Invoke();
  Store();
}

void SkillRank::SetRemainFailure(std::int32_t value) {
  _remainFailure = value;
  OnChangeValue.Invoke();
}

void SkillRank::Store() {
  Save([this](Engine::BinaryWriter& writer) {
    writer.WriteInt32(_rankPoint);
    writer.WriteInt32(_remainFailure);
  });
}

void SkillRank::SendRankEvent(std::int32_t from, std::int32_t to) {
  Analytics::EventSender::Send("rank_" + std::to_string(from) + "_to_" + std::to_string(to));
}

}  // namespace Vessik::Levels
