// Replaying a level from the pause popup again and again, as a player who
// wants a better board: every replay lays out the level's full board, each
// kind with its three toys, however close the replays follow each other.
#include <gtest/gtest.h>

#include "InLevelFixture.h"
#include "economy/Resource.h"
#include "level/SkillRank.h"

namespace Vessik::Testing {
namespace {

class RestartTwiceFlowTest : public InLevelFixture {
 protected:
  // Pause, replay, confirm, and the booster popup's play.
  void Replay() {
    ASSERT_TRUE(harness->Tap("PauseButton"));
    ASSERT_TRUE(Opened("PausePopup"));
    ASSERT_TRUE(harness->Tap("PausePopupReplay"));
    ASSERT_TRUE(Opened("SecondThoughtPopup"));
    ASSERT_TRUE(harness->Tap("SecondThoughtPopupConfirm"));
    ASSERT_TRUE(Opened("PowerUpChoicePopupInGame"));
    ASSERT_TRUE(harness->Tap("PowerUpChoicePopupInGamePlay"));
  }
  void ExpectAFullBoard(int kinds) {
    EXPECT_EQ(Toys::ToyPool::Instance()->ToyCount(), kinds);
    for (const auto& [id, toys] : Toys::ToyPool::Instance()->Kinds()) EXPECT_EQ(toys.size(), 3u) << id;
    EXPECT_FALSE(harness->logs().Contains(Engine::LogLevel::Warning, "did not load"));
  }
};

TEST_F(RestartTwiceFlowTest, EveryReplayInARowLaysOutEveryKind) {
  Start(4);
  Asset<Economy::Resource>("Lives").SetAmount(5);
  Play();
  harness->StepSeconds(1);
  int kinds = Asset<Levels::SkillRank>("SkillRank").GetLevelToyCount(4);
  ExpectAFullBoard(kinds);
  for (int replay = 1; replay <= 3; ++replay) {
    SCOPED_TRACE(replay);
    Replay();
    WaitForToys();
    harness->StepSeconds(1);
    ExpectAFullBoard(kinds);
  }
  ClearTheBoard();
  EXPECT_TRUE(Toys::ToyPool::Instance()->IsPoolFinished());
}

}  // namespace
}  // namespace Vessik::Testing
