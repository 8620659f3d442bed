/*
 * Checks when pausing the game reports play time: the span runs from the last gained focus, or
 * from the start of the game clock if there was none, and an empty span sends nothing.
 */
#include "foundation/analytics/TimeController.h"

#include <gtest/gtest.h>

#include "AnalyticsFixture.h"

namespace Vessik::Analytics {
namespace {

using Engine::LogLevel;

class TimeControllerTest : public Testing::AnalyticsFixture {
 protected:
  TimeControllerTest() {
    MakeController();
    Engine::SceneObject::Create("TimeController").Add<TimeController>();
  }
};

TEST_F(TimeControllerTest, APauseBeforeAnyFocusCountsTheWholeGameClock) {
  test.StepSeconds(2);
  test.game().SetPaused(true);
  // The event carries a count of one, not the two seconds; the duration appears in the log line.
  EXPECT_EQ(analytics.designEvents, (std::vector<Design>{{"total_time", 1.0f}}));
  EXPECT_EQ(logs().Count(LogLevel::Info, "Application ending after 2"), 1);
}

TEST_F(TimeControllerTest, APauseCountsFromTheLastGainedFocusAndNothingWhenNoTimePassed) {
  test.StepSeconds(1);
  test.game().SetFocus(true);
  test.game().SetPaused(true);
  EXPECT_TRUE(analytics.designEvents.empty());
  EXPECT_EQ(logs().Count(LogLevel::Info, "Application ending after 0 seconds"), 1);

  // Focus is not gained again here, so the half second is counted from the earlier focus and is
  // enough for an event.
  test.game().SetPaused(false);
  test.StepSeconds(0.5);
  test.game().SetPaused(true);
  EXPECT_EQ(analytics.designEvents, (std::vector<Design>{{"total_time", 1.0f}}));
}

}  // namespace
}  // namespace Vessik::Analytics
