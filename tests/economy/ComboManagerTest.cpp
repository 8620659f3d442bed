/*
 * Checks the combo count that merges earn and the shrinking time window that keeps it alive. Each
 * test drives one manager in a bare scene, either through Merge or by setting the count directly,
 * and moves game time with the harness. Raising the count opens a new window, and letting the
 * window run out puts the count back to 1. Listeners are subscribed at the point from which events
 * matter, since earlier ones are not replayed to them.
 */
#include <gtest/gtest.h>

#include "economy/ComboManager.h"
#include "support/TestGame.h"

namespace Vessik::Economy {
namespace {

class ComboManagerTest : public ::testing::Test {
 protected:
  Testing::TestGame harness;
  // Must stay below harness, which is initialised first and supplies the scene that owns the
  // manager.
  ComboManager& combo = harness.game().Scenes().CreateScene("Game").CreateObject("Combo").Add<ComboManager>();
  int stars = 0;

  // What a merge does: pay the count, then raise it.
  void Merge() {
    // The order matters: the first merge pays 1 and leaves the count at 2, so two merges pay 1 + 2
    // = 3.
    stars += combo.ComboCount();
    combo.IncreaseCombo();
  }
};

TEST_F(ComboManagerTest, EachMergePaysTheCountThenRaisesItWithAShorterWindow) {
  Merge();
  EXPECT_EQ(stars, 1);
  EXPECT_EQ(combo.ComboCount(), 2);
  EXPECT_NEAR(combo.ComboTime(), 8.1f, 1e-4);
  Merge();
  EXPECT_EQ(stars, 3);
  EXPECT_EQ(combo.ComboCount(), 3);
  EXPECT_NEAR(combo.ComboTime(), 7.29f, 1e-4);
}

TEST_F(ComboManagerTest, TheBarOpensFullAndRunsDown) {
  std::vector<float> fractions;
  Engine::Object listener;
  Engine::Connection heard = combo.TimeChanged.Subscribe(listener, [&](float f) { fractions.push_back(f); });
  Merge();
  ASSERT_EQ(fractions.size(), 1u);
  EXPECT_FLOAT_EQ(fractions[0], 1.0f);
  // 4.05 seconds is half of the 8.1 second window that opens at count 2.
  harness.StepSeconds(4.05);
  EXPECT_NEAR(fractions.back(), 0.5f, 0.01f);
}

TEST_F(ComboManagerTest, WindowsFollowTheNinetyPercentRule) {
  // The windows are 10 * 0.9^count seconds: count 4 gives 6.561 and count 20 gives 1.2158.
  for (auto [count, window] : std::vector<std::pair<int, float>>{{4, 6.561f}, {5, 5.9049f}, {10, 3.4868f}, {20, 1.2158f}}) {
    combo.SetComboCount(count);
    EXPECT_NEAR(combo.ComboTime(), window, 1e-3) << count;
  }
}

TEST_F(ComboManagerTest, RunningOutBringsTheCountBackToOne) {
  Merge();
  harness.StepSeconds(8.2);
  EXPECT_EQ(combo.ComboCount(), 1);
  EXPECT_FLOAT_EQ(combo.ComboTime(), 0.0f);
  Merge();
  // The second merge pays 1 again, not 2, because the count fell back before it.
  EXPECT_EQ(stars, 2);
}

TEST_F(ComboManagerTest, CountStaysAtTwentyButTheWindowRestarts) {
  combo.SetComboCount(20);
  harness.StepSeconds(1.0);
  Merge();
  // The merge pays the full 20. The count has no room to grow, but the second already spent is
  // given back to the window.
  EXPECT_EQ(stars, 20);
  EXPECT_EQ(combo.ComboCount(), 20);
  EXPECT_NEAR(combo.ComboTime(), 1.2158f, 1e-3);
}

TEST_F(ComboManagerTest, WindowStandsStillWhileTimeIsStopped) {
  Merge();
  Engine::Time::SetScale(0);
  // Twenty seconds would use up the 8.1 second window twice over if it ran on unscaled time.
  harness.StepSeconds(20);
  EXPECT_NEAR(combo.ComboTime(), 8.1f, 1e-4);
  EXPECT_EQ(combo.ComboCount(), 2);
}

TEST_F(ComboManagerTest, ResetAnnouncesOneTwiceAndAnEmptyWindowOnce) {
  Merge();
  Merge();
  std::vector<int> counts;
  std::vector<float> fractions;
  Engine::Object listener;
  Engine::Connection a = combo.ComboChanged.Subscribe(listener, [&](int c) { counts.push_back(c); });
  Engine::Connection b = combo.TimeChanged.Subscribe(listener, [&](float f) { fractions.push_back(f); });
  combo.ResetCombo();
  // One reset raises ComboChanged twice with the same value, so listeners have to cope with a
  // repeated 1.
  EXPECT_EQ(counts, (std::vector<int>{1, 1}));
  EXPECT_EQ(fractions, (std::vector<float>{0.0f}));
}

TEST_F(ComboManagerTest, SettingOneOrLessLeavesTheWindowAlone) {
  Merge();
  float window = combo.ComboTime();
  // A count below 1 is stored as 1, and unlike higher counts it opens no new window.
  combo.SetComboCount(-4);
  EXPECT_EQ(combo.ComboCount(), 1);
  EXPECT_FLOAT_EQ(combo.ComboTime(), window);
}

}  // namespace
}  // namespace Vessik::Economy
