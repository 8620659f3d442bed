#pragma once
// The player's skill rank and the two answers the level flow asks of the
// tables: how many toy kinds a level has and how many seconds it gives.
// - Rank rise (IncreaseRank, after a win): only past the starter range (the
//   starter patterns in Tavolin, the per-level table's entries in Palomir),
//   and only when the next rank would give fewer seconds (gap > 0) and the
//   player had more seconds left than that gap. At the top rank a win stores
//   the top rank again.
// - Rank fall (DecreaseRank, at time-up): the failure counter counts down in
//   memory; when it reaches 0 the rank falls by one and the counter is back
//   at AdjustMAXFailure, both stored together. At rank 0 nothing is counted.
// - Every change of the rank or the counter raises OnChangeValue.
// - An edition outside 0 to 2 throws std::out_of_range (toy count, level
//   time, rank rise).
// Payload: int32 _rankPoint, then int32 _remainFailure (the counter reaches
// the file only with a change of the rank).
#include <cstdint>

#include "foundation/Enums.h"
#include "foundation/StoredScriptableObject.h"
#include "foundation/UserData.h"
#include "level/DifficultyPatternData.h"
#include "level/LevelDataLogger.h"
#include "level/SkillRankData.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"

namespace Vessik::Levels {

class SkillRank : public Core::StoredScriptableObject {
 public:
  static constexpr std::int32_t AdjustMAXFailure = 3;
  static constexpr std::int32_t FallbackSeconds = 9;  // a level time the tables do not give

  void ReadFields(Engine::AssetFields& fields) override;
  void OnEnabled() override;

  std::int32_t GetLevelToyCount(std::int32_t level) const;
  // Seconds of `level` at the player's rank moved by the pattern's difficulty
  // and by `offsetRank`; each move is clamped to the table's ranks.
  std::int32_t GetLevelTime(std::int32_t level, std::int32_t offsetRank);
  // The player's rank plus `diff`, clamped to 0 … ranks − 1.
  std::int32_t GetTempRank(std::int32_t diff) const;
  void IncreaseRank(std::int32_t leftLevelTime, std::int32_t level);
  void DecreaseRank();

  std::int32_t RankPoint() const { return _rankPoint; }
  // Raises OnChangeValue and stores the rank with the counter.
  void SetRankPoint(std::int32_t value);
  std::int32_t RemainFailure() const { return _remainFailure; }
  // Raises OnChangeValue; stores nothing.
  void SetRemainFailure(std::int32_t value);
  const DifficultyPatternData* GetDifficultyPatternData() const { return difficultyPatternData.Get(); }

  Engine::Event<> OnChangeValue;

  Engine::ObjectRef<SkillRankData> skillRankData;
  Engine::ObjectRef<DifficultyPatternData> difficultyPatternData;
  Engine::ObjectRef<LevelDataLogger> levelDataLogger;  // Palomir: its entry count ends the starter range
  Engine::ObjectRef<Core::UserData> userData;          // the edition
  std::int32_t tmpRankPoint = 0;                       // the rank of the last level-time lookup

 private:
  Enums::GameType Edition() const;
  std::int32_t ClampRank(std::int64_t rank) const;
  // Levels whose rank rise is never considered, for the running edition.
  std::int32_t StarterLevelCount() const;
  void Store();
  static void SendRankEvent(std::int32_t from, std::int32_t to);

  std::int32_t _rankPoint = 0;      // authored first value
  std::int32_t _remainFailure = AdjustMAXFailure;  // authored first value
};

}  // namespace Vessik::Levels
