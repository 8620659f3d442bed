/*
 * Checks that the on-screen rank text is filled at the start, follows changes of the rank data at
 * once and stops following when its object is inactive.
 */
#include <gtest/gtest.h>

#include "level/SkillRank.h"
#include "level/TestSkillRank.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Text.h"
#include "support/TestGame.h"

namespace Vessik::Levels {
namespace {

TEST(TestSkillRankTest, ShowsTheRankTheLookupsRankAndTheCounterAndFollowsTheirChanges) {
  Testing::TestGame harness;
  harness.game().LoadAssets();
  auto& rank = harness.game().Assets().Get<SkillRank>("SkillRank");
  rank.SetRankPoint(2);
  rank.tmpRankPoint = 1;
  rank.SetRemainFailure(3);
  Engine::SceneObject* made = nullptr;
  TestSkillRank* placed = nullptr;
  {
    // Holds back waking until the block ends, so the component finds its text and rank data
    // already assigned when it wakes.
    Engine::World::WakeHold asABuilderDoes(harness.game().Objects());
    made = &Engine::SceneObject::Create("Rank");
    placed = &made->Add<TestSkillRank>();
    placed->info = &made->Add<Engine::Widgets::Text>();
    placed->skillRank = &rank;
  }
  auto& object = *made;
  auto& shown = *placed;
  harness.StepFrames(1);
  EXPECT_EQ(shown.info->text, "Rank: 2 TmpRank: 1 Fail: 3");
  rank.SetRemainFailure(1);
  EXPECT_EQ(shown.info->text, "Rank: 2 TmpRank: 1 Fail: 1");
  // An inactive object no longer listens, so the rank of 4 set next must not reach the text.
  object.SetActive(false);
  rank.SetRankPoint(4);
  EXPECT_EQ(shown.info->text, "Rank: 2 TmpRank: 1 Fail: 1");
}

}  // namespace
}  // namespace Vessik::Levels
