/*
 * Prints three skill-rank numbers into a text widget, listening for changes from enable to
 * disable.
 */
#include "level/TestSkillRank.h"

#include <fmt/format.h>

namespace Vessik::Levels {

void TestSkillRank::OnStart() { Refresh(); }

void TestSkillRank::OnEnabled() {
  if (skillRank) changes = skillRank->OnChangeValue.Subscribe(*this, [this] { Refresh(); });
}

void TestSkillRank::OnDisabled() { changes = {}; }

// tmpRankPoint is a plain field, so a new value shows only at the next refresh.
void TestSkillRank::Refresh() {
  if (!info || !skillRank) return;
  info->text = fmt::format("Rank: {0} TmpRank: {1} Fail: {2}", skillRank->RankPoint(), skillRank->tmpRankPoint,
                           skillRank->RemainFailure());
}

}  // namespace Vessik::Levels
