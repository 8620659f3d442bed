// The device services the master scene looks after through the whole run:
// the reminder notifications of a background phase, cancelled on return and
// at the next start, and the vibration motor, readied at start.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "InLevelFixture.h"
#include "economy/Resource.h"
#include "platform/engine/Clock.h"
#include "platform/services/SandboxNotifications.h"
#include "platform/services/SandboxVibration.h"
#include "social/NotificationContent.h"
#include "support/ScopedTimeZone.h"

namespace Vessik::Testing {
namespace {

using Engine::Services::SandboxNotifications;

class DeviceServicesFlowTest : public InLevelFixture {
 protected:
  static SandboxNotifications& Tray() {
    return dynamic_cast<SandboxNotifications&>(Engine::Services::NotificationService::Current());
  }
  static Engine::Services::SandboxVibration& Motor() {
    return dynamic_cast<Engine::Services::SandboxVibration&>(Engine::Services::VibrationService::Current());
  }
  static bool IsLifeMessage(const std::string& title) {
    const auto& lives = Notifications::NotificationContent::LifeMessages();
    return std::any_of(lives.begin(), lives.end(), [&](const auto& message) { return message.Title == title; });
  }
  // The scheduled reminders as their local fire days at 21:00:00, and the lives messages.
  struct Schedule {
    std::vector<int> eveningDays;
    int lifeMessages = 0;
    int others = 0;
  };
  static Schedule Scheduled() {
    Schedule schedule;
    for (const auto& entry : Tray().Scheduled()) {
      Engine::DateTime at = entry.notification.fireTime.ToLocalTime();
      if (IsLifeMessage(entry.notification.title)) {
        ++schedule.lifeMessages;
      } else if (at.Hour() == 21 && at.Minute() == 0 && at.Second() == 0) {
        schedule.eveningDays.push_back(at.Day());
      } else {
        ++schedule.others;
      }
    }
    std::sort(schedule.eveningDays.begin(), schedule.eveningDays.end());
    return schedule;
  }

  // Local time is 20:30 on the harness's first day: the evening reminder falls on the same day.
  ScopedTimeZone zone{"UTC-11"};
};

TEST_F(DeviceServicesFlowTest, ABackgroundPhaseInALevelSchedulesTheRemindersAndEveryReturnCancelsThem) {
  Start(2);
  Play();  // takes a life: the lives clock runs
  ASSERT_LT(Asset<Economy::Resource>("Lives").Amount(), Asset<Economy::Resource>("Lives").Maximum());

  for (int phase = 0; phase < 2; ++phase) {
    harness->LoseFocus();
    Schedule schedule = Scheduled();
    EXPECT_EQ(schedule.eveningDays, (std::vector<int>{14, 15, 16})) << "phase " << phase;
    EXPECT_EQ(schedule.lifeMessages, 1) << "phase " << phase;
    EXPECT_EQ(schedule.others, 0) << "phase " << phase;

    harness->MoveClock(60);
    harness->RegainFocus();
    EXPECT_TRUE(Tray().Scheduled().empty()) << "phase " << phase;
    EXPECT_TRUE(Tray().Displayed().empty()) << "phase " << phase;
    harness->StepSeconds(1);
  }
  EXPECT_TRUE(harness->logs().Contains(Engine::LogLevel::Info, "Notification get last notifications"));
}

TEST_F(DeviceServicesFlowTest, AQuitInTheBackgroundLeavesTheRemindersUntilTheNextStartClearsTheTray) {
  Start(2);
  Play();
  harness->LoseFocus();
  ASSERT_EQ(Tray().Scheduled().size(), 4u);
  // A day later the first reminders have been shown; the player opens the game again.
  harness->MoveClock(86400);
  harness->Restart();
  EXPECT_FALSE(Tray().Displayed().empty());
  Scenes::StartGame(game());
  ASSERT_TRUE(harness->StepUntil([&] { return game().Scenes().FindByName("mainMenuTavolin") != nullptr; }, 600));
  EXPECT_TRUE(Tray().Scheduled().empty());
  EXPECT_TRUE(Tray().Displayed().empty());
  ASSERT_EQ(Tray().Channels().size(), 1u);
  EXPECT_EQ(Tray().Channels().front().id, "id_notif");
}

TEST_F(DeviceServicesFlowTest, TheMotorIsReadiedOnceAtStartBeforeTheFirstMergeShakesIt) {
  Start(2);
  EXPECT_EQ(Motor().initializeCount, 1);
  EXPECT_TRUE(Motor().played.empty());
  Play();
  ClearTheBoard();
  EXPECT_EQ(Motor().initializeCount, 1);
  EXPECT_NE(std::find(Motor().played.begin(), Motor().played.end(), Engine::Services::Vibration::Peek),
            Motor().played.end());

  harness->Restart();
  Scenes::StartGame(game());
  harness->StepFrames(2);
  EXPECT_EQ(Motor().initializeCount, 1);
}

}  // namespace
}  // namespace Vessik::Testing
