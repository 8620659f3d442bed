/*
 * Checks how level events and reward keys turn into names and values for the analytics service.
 * Start, complete and fail send a design event with a value and a progression event without one; a
 * restart sends just the design event. Below level 50 the event table is consulted, from 50 on the
 * names are built without it. Key lookups take the row of the edition that the user data holds at
 * the time of the call, from a copy of the table made when the controller wakes.
 */
#include "foundation/analytics/EventKeyController.h"

#include <gtest/gtest.h>

#include <regex>

#include "AnalyticsFixture.h"

namespace Vessik::Analytics {
namespace {

using Engine::LogLevel;
using Engine::Services::ProgressionStatus;
using Enums::GameType;

class EventKeyControllerTest : public Testing::AnalyticsFixture {};

class QuorrelEventKeyControllerTest : public Testing::AnalyticsFixture {
 protected:
  // Same wiring with another edition, whose row lacks a value for one of the keys.
  QuorrelEventKeyControllerTest() : AnalyticsFixture(GameType::Quorrel) {}
};

TEST_F(EventKeyControllerTest, LevelEventsNumberTheCurrentLevelWithThreeDigits) {
  auto& controller = MakeController();
  progress.SetCurrentLevel(7);
  controller.SetLevelStartEvent();
  controller.SetLevelRestartEvent();
  controller.SetLevelCompleteEvent(37);
  progress.SetCurrentLevel(12);
  controller.SetLevelFailEvent(4, "time_is_up");
  controller.SetLevelFailEvent(2, "filled_all_slots");

  // The number 7 is padded to 007. A start or restart carries 1, completion and failure carry the
  // number passed in, and a failure puts its reason after a colon.
  EXPECT_EQ(analytics.designEvents, (std::vector<Design>{{"play_level007", 1.0f},
                                                         {"restart_level007", 1.0f},
                                                         {"complete_level007", 37.0f},
                                                         {"fail_level012:time_is_up", 4.0f},
                                                         {"fail_level012:filled_all_slots", 2.0f}}));
  // The restart adds no entry here, and the reason for a failure is left out.
  EXPECT_EQ(analytics.progressionEvents, (std::vector<Progression>{{ProgressionStatus::Start, "level_007"},
                                                                   {ProgressionStatus::Complete, "level_007"},
                                                                   {ProgressionStatus::Fail, "level_012"},
                                                                   {ProgressionStatus::Fail, "level_012"}}));
  EXPECT_EQ(Errors(), 0);
}

TEST_F(EventKeyControllerTest, FromLevelFiftyTheNamesAreBuiltWithoutTheTable) {
  // Has to come before MakeController, or the controller would keep a copy of the full rows.
  table.rows.clear();  // any lookup would now log
  auto& controller = MakeController();
  // 50 is the first level that needs no row and is padded to 050; 1000 already has four digits and
  // is not cut.
  for (int level : {50, 1000}) {
    progress.SetCurrentLevel(level);
    controller.SetLevelStartEvent();
  }
  EXPECT_EQ(analytics.designEvents, (std::vector<Design>{{"play_level050", 1.0f}, {"play_level1000", 1.0f}}));
  EXPECT_EQ(analytics.progressionEvents, (std::vector<Progression>{{ProgressionStatus::Start, "level_050"},
                                                                   {ProgressionStatus::Start, "level_1000"}}));
  EXPECT_EQ(Errors(), 0);
}

TEST_F(EventKeyControllerTest, BelowLevelFiftyAMissingRowIsLoggedAndTheNameStillSent) {
  table.rows.clear();
  auto& controller = MakeController();
  progress.SetCurrentLevel(3);
  controller.SetLevelStartEvent();
  EXPECT_EQ(analytics.designEvents, (std::vector<Design>{{"play_level003", 1.0f}}));
  // A single start logs the missing row twice, yet its design event goes out once; 1 is the number
  // of Tavolin, the fixture's default edition.
  EXPECT_EQ(logs().Count(LogLevel::Error, "Exception: no event row for the edition 1"), 2);
}

TEST_F(EventKeyControllerTest, NameIsTheKeyAndValueTheEditionsIdentifier) {
  auto& controller = MakeController();
  EXPECT_EQ(controller.GetEventName("rew_clean_all_box"), "rew_clean_all_box");
  EXPECT_EQ(controller.GetEventValue("rew_clean_all_box"),
            Testing::AuthoredEventTable()["Tavolin"]["rew_clean_all_box"].get<std::string>());
  EXPECT_TRUE(std::regex_match(controller.GetEventValue("rew_clean_all_box"), std::regex("[a-z0-9]{6}")));
  EXPECT_EQ(controller.GetEventValue("navigate_shop"), "");  // empty, without a log
  EXPECT_EQ(Errors(), 0);
}

TEST_F(QuorrelEventKeyControllerTest, AKeyWithoutAValueIsLoggedAndPassedThrough) {
  auto& controller = MakeController();
  EXPECT_EQ(controller.GetEventName("rew_clean_all_box"), "rew_clean_all_box");
  // Asking for the name is quiet; the missing value is reported by GetEventValue, which then falls
  // back to the key itself.
  EXPECT_EQ(Errors(), 0);
  EXPECT_EQ(controller.GetEventValue("rew_clean_all_box"), "rew_clean_all_box");
  EXPECT_EQ(logs().Count(LogLevel::Error, "Exception: the event key rew_clean_all_box has no value in this edition"), 1);
  EXPECT_EQ(controller.GetEventValue("fill_all_slots"), "");
}

TEST_F(EventKeyControllerTest, TheRowIsTheEditionOfTheUserData) {
  auto& controller = MakeController();
  auto authored = Testing::AuthoredEventTable();
  for (auto edition : {GameType::Quorrel, GameType::Tavolin, GameType::Palomir}) {
    // The controller is already awake, so the row has to be chosen at each lookup for this to
    // hold.
    userData.SetGameType(edition);
    EXPECT_EQ(controller.GetEventValue("rew_coin"), authored[std::string(Enums::ToString(edition))]["rew_coin"]);
  }
}

TEST_F(EventKeyControllerTest, TheTableIsCopiedWhenItWakes) {
  auto& controller = MakeController();
  std::string before = controller.GetEventValue("rew_coin");
  // The change reaches the asset's own rows but not the controller's copy; a live lookup would
  // return zzzzzz.
  table.rows[GameType::Tavolin].Set("rew_coin", "zzzzzz");
  EXPECT_EQ(controller.GetEventValue("rew_coin"), before);
}

}  // namespace
}  // namespace Vessik::Analytics
