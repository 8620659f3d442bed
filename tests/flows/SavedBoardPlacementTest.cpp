// A saved board whose positions are damaged (not finite, huge, off the
// board) is laid out inside the play area, so every toy can be tapped.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "../board/BoardFixture.h"
#include "board/GameZone.h"

namespace Vessik::Testing {
namespace {

// Records three toys of one kind at unusable positions, relaunches so that they are read back from
// storage, and restores them. Tapping all three afterwards shows that they can be reached, since
// only then do they merge and leave no toy live.
class SavedBoardPlacementTest : public BoardFixture {
 protected:
  SavedBoardPlacementTest() { LoadBoard(); }
};

TEST_F(SavedBoardPlacementTest, ToysSavedAtNoPlaceOrFarAwayAreRestoredInsideThePlayAreaAndCanBeTapped) {
  SetLevel(5);
  auto& board = Asset<Data::ToyDataLogger>("ToyDataLogger");
  board.ClearDatas();
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  // Covers a coordinate that is not a number, infinities of both signs, and finite values far too
  // large for the board.
  for (glm::vec3 at : {glm::vec3(nan, 0.6f, 1), glm::vec3(0, inf, -inf), glm::vec3(1e30f, 0.6f, -4e9f)}) {
    auto& marker = Engine::SceneObject::Create("marker");
    marker.transform().SetPosition(at);
    board.Init("lime_drum", marker.transform());
    Engine::Destroy(marker);
  }
  board.SaveData();
  Relaunch();
  LoadBoard();

  bool done = false;
  Spawner().SpawnSavedObjects([&] { done = true; });
  // Completion can be reported before the toys exist, so the wait asks for both.
  harness.StepUntil([&] { return done && LiveToyCount() == 3; });
  // A single warning sums up all three toys instead of one being logged for each.
  EXPECT_EQ(harness.logs().Count(Engine::LogLevel::Warning, "3 saved toys lay outside the play area"), 1);
  const Engine::Bounds& area = Asset<Toys::GameZone>("GameZone").bounds;
  for (const auto& toy : ToysOf("lime_drum")) EXPECT_TRUE(area.Contains(toy->transform().Position()));

  WaitForBoardToSettle();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(SendKind("lime_drum")) << "toy " << i;
  harness.StepSeconds(2);
  EXPECT_EQ(LiveToyCount(), 0) << "the three merged";
}

}  // namespace
}  // namespace Vessik::Testing
