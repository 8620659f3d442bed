/*
 * Checks how keys, parameters and counts become the events that the analytics fixture records.
 * Send finds its key through the controller, so tests that need the table call MakeController
 * first, and one test leaves it out on purpose. The level methods record progression events and
 * leave the design events alone.
 */
#include "foundation/analytics/EventSender.h"

#include <gtest/gtest.h>

#include "AnalyticsFixture.h"

namespace Vessik::Analytics {
namespace {

class EventSenderTest : public Testing::AnalyticsFixture {};

TEST_F(EventSenderTest, NameTakesTheParameterUnlessItIsExactlyCount) {
  // The exact text "count" is left out of the name, and another parameter is appended after a
  // colon. Case matters, so "Count" is appended. The identifier abc123 shows up in none of the
  // recorded names.
  EventSender::SendEvent("rew_coin", "abc123", "count", 1, true);
  EventSender::SendEvent("rew_coin", "abc123", "source", 1, false);
  EventSender::SendEvent("rew_coin", "abc123", "Count", 2.5f, true);
  EXPECT_EQ(analytics.designEvents,
            (std::vector<Design>{{"rew_coin", 1.0f}, {"rew_coin:source", 1.0f}, {"rew_coin:Count", 2.5f}}));
}

TEST_F(EventSenderTest, SendLooksTheKeyUpAndSendsACountOfOne) {
  MakeController();
  EventSender::Send("click_home");
  EventSender::Send("get_daily_free_coin", 3, "streak");
  EXPECT_EQ(analytics.designEvents, (std::vector<Design>{{"click_home", 1.0f}, {"get_daily_free_coin:streak", 3.0f}}));
  EXPECT_EQ(Errors(), 0);
}

TEST_F(EventSenderTest, AKeyMissingFromTheTableIsLoggedPerLookupAndSentUnderItsName) {
  MakeController();
  EventSender::Send("rank_1_to_2");
  EXPECT_EQ(analytics.designEvents, (std::vector<Design>{{"rank_1_to_2", 1.0f}}));
  // A single Send logs the error twice because the key is looked up twice on its way out; the
  // event is still sent.
  EXPECT_EQ(logs().Count(Engine::LogLevel::Error, "Exception: no event key named rank_1_to_2"), 2);
}

TEST_F(EventSenderTest, WithoutTheControllerTheKeyIsSentAsItsName) {
  EventSender::Send("click_home");
  EXPECT_EQ(analytics.designEvents, (std::vector<Design>{{"click_home", 1.0f}}));
}

TEST_F(EventSenderTest, LevelProgressionEventsCarryTheirStatusAndName) {
  EventSender::GALevelStart("level_007");
  EventSender::GALevelComplete("level_007");
  EventSender::GALevelFail("level_008");
  using Engine::Services::ProgressionStatus;
  EXPECT_EQ(analytics.progressionEvents, (std::vector<Progression>{{ProgressionStatus::Start, "level_007"},
                                                                   {ProgressionStatus::Complete, "level_007"},
                                                                   {ProgressionStatus::Fail, "level_008"}}));
  EXPECT_TRUE(analytics.designEvents.empty());
}

}  // namespace
}  // namespace Vessik::Analytics
