/*
 * Runs the Android notification controller against the sandbox service and checks what it
 * schedules, cancels, registers and logs. The fixture sets the time zone, builds the game and
 * installs the service, and tests then place the wall clock where they need it, so delays can be
 * compared as exact seconds. Some tests use only the controller's static functions; those about
 * focus or start-up create the component as well.
 */
#include "social/NotificationControllerAndroid.h"

#include <gtest/gtest.h>

#include "platform/engine/Clock.h"
#include "platform/engine/SceneObject.h"
#include "support/NotificationHarness.h"
#include "support/ScopedTimeZone.h"
#include "support/TestGame.h"

namespace Vessik::Notifications {
namespace {

using Engine::DateTime;
using Engine::LogLevel;
using Services = Engine::Services::SandboxNotifications;

constexpr double Day = 86400;

class NotificationControllerAndroidTest : public ::testing::Test {
 protected:
  // One frame is stepped before returning, so what the component does on starting, such as
  // registering the channel, is done when the caller goes on.
  NotificationControllerAndroid& StartManager() {
    auto& manager = Engine::SceneObject::Create("Notifications").Add<NotificationControllerAndroid>();
    test.StepFrames(1);
    return manager;
  }
  // Moves the wall clock to `hour`:`minute`:`second` local time of the harness's first day.
  void SetLocalTime(int hour, int minute, int second) {
    DateTime local = DateTime::FromParts(2026, 3, 14, hour, minute, second, Engine::DateTimeKind::Local);
    // The wall clock takes UTC, so the local time is converted using the zone the fixture has set.
    test.game().Wall().SetNowUtc(local.ToUniversalTime());
  }
  // Delays are measured from the clock at the moment of this call and keep the order of the
  // service's list, so expected vectors must follow that order too.
  std::vector<double> ScheduledInSeconds() const {
    std::vector<double> delays;
    for (const auto& entry : notifications->Scheduled()) {
      delays.push_back((entry.notification.fireTime - Engine::Clock::Now()).TotalSeconds());
    }
    return delays;
  }

  // POSIX zone strings count westward, so "UTC-3" is three hours ahead of UTC: 20:59:30 local is
  // 17:59:30 UTC. Members are built in the order declared, so the zone is set before the game
  // exists, and the game exists before the service is installed into it.
  Testing::ScopedTimeZone zone{"UTC-3"};
  Testing::TestGame test;
  Services* notifications = &Testing::InstallNotifications(test.game());
};

TEST_F(NotificationControllerAndroidTest, TheEveningReminderComesAtTheNextNineInTheEvening) {
  struct Case {
    int hour, minute, second;
    std::int64_t delay;
  };
  // The delay runs to the next 21:00 local time. At 20:59:30 that is 30 seconds; at exactly
  // 21:00:00 it is a whole day and not 0; at 23:59:59 it is 1 second plus 21 hours, 75601.
  for (const Case& at : {Case{20, 59, 30, 30}, Case{21, 0, 0, 86400}, Case{23, 0, 0, 79200}, Case{23, 59, 59, 75601},
                         Case{0, 0, 0, 75600}, Case{9, 15, 0, 42300}}) {
    DateTime local = DateTime::FromParts(2026, 3, 14, at.hour, at.minute, at.second, Engine::DateTimeKind::Local);
    EXPECT_EQ(NotificationControllerAndroid::EveningReminderDelay(local), at.delay) << at.hour << ":" << at.minute;
  }
}

TEST_F(NotificationControllerAndroidTest, GoingToTheBackgroundSchedulesTheReminderAndItsFollowUpsAndComingBackCancels) {
  StartManager();
  // The clock is set just before focus is lost, because the delays are worked out from the time at
  // that moment.
  SetLocalTime(20, 59, 30);
  test.LoseFocus();
  // The follow-ups, one and two days after the reminder, stand in the list ahead of the reminder
  // itself.
  EXPECT_EQ(ScheduledInSeconds(), (std::vector<double>{30 + Day, 30 + 2 * Day, 30}));
  for (const auto& entry : notifications->Scheduled()) {
    EXPECT_EQ(entry.notification.channelId, "id_notif");
    EXPECT_EQ(entry.notification.smallIcon, "icon_0");
    EXPECT_TRUE(entry.notification.bigTextStyle);
    EXPECT_TRUE(entry.notification.showTimestamp);
  }
  test.RegainFocus();
  EXPECT_TRUE(notifications->Scheduled().empty());
  EXPECT_TRUE(test.logs().Contains(LogLevel::Info, "Notification get last notifications"));

  // At 21:00:00 the reminder is a full day away, which pushes the follow-ups to two and three
  // days. Exactly three entries also shows that nothing from the first round is left.
  SetLocalTime(21, 0, 0);
  test.LoseFocus();
  EXPECT_EQ(ScheduledInSeconds(), (std::vector<double>{2 * Day, 3 * Day, Day}));
}

TEST_F(NotificationControllerAndroidTest, StartingRegistersTheChannelAndClearsTheTray) {
  // The 60 second clock move further down falls between these two delays, so the first is on
  // display and the second is still pending when the manager starts.
  NotificationControllerAndroid::CreateNotification("shown", "already", 10, false);
  NotificationControllerAndroid::CreateNotification("pending", "later", 1000, false);
  test.Restart();
  // The restarted game needs the service installed again. The fixture's own pointer was taken
  // before the restart, so this test works through the new reference.
  auto& reopened = Testing::InstallNotifications(test.game());
  test.MoveClock(60);
  ASSERT_EQ(reopened.Displayed().size(), 1u);
  // Set before the component is created, because the response is logged when the manager starts,
  // as id, channel and title.
  reopened.respondedNotification = Engine::Services::ReceivedNotification{7, "id_notif", "shown", "already"};
  Engine::SceneObject::Create("Notifications").Add<NotificationControllerAndroid>();
  test.StepFrames(1);
  EXPECT_TRUE(reopened.Displayed().empty());
  EXPECT_TRUE(reopened.Scheduled().empty());
  ASSERT_EQ(reopened.Channels().size(), 1u);
  EXPECT_EQ(reopened.Channels()[0], NotificationControllerAndroid::Channel());
  EXPECT_EQ(reopened.Channels()[0].name, "Quorrel Channel");
  EXPECT_TRUE(test.logs().Contains(LogLevel::Info, "Channel created"));
  EXPECT_TRUE(test.logs().Contains(LogLevel::Info, "Notification Receiver: 7 : id_notif : shown"));
}

TEST_F(NotificationControllerAndroidTest, WithoutAManagerANotificationStillGoesOutOnTheChannelRegisteredOnce) {
  // No component exists yet, so the static call has to register the channel itself. The log counts
  // show that neither the second call nor the later manager registers it again.
  NotificationControllerAndroid::CreateNotification("Reward 🥇🥇🥇", "Get your daily reward!", 7200, false);
  NotificationControllerAndroid::CreateNotification("Lives is full! 💚💛", "You lives is full.", 2400, false);
  EXPECT_EQ(ScheduledInSeconds(), (std::vector<double>{7200, 2400}));
  EXPECT_EQ(notifications->Channels().size(), 1u);
  EXPECT_EQ(test.logs().Count(LogLevel::Info, "Channel created"), 1);
  EXPECT_EQ(test.logs().Count(LogLevel::Info, "Notification send"), 2);
  StartManager();
  EXPECT_EQ(test.logs().Count(LogLevel::Info, "Channel created"), 1);
}

TEST_F(NotificationControllerAndroidTest, ArrivingNotificationsAreLoggedOnceAsked) {
  // Has to come before the event is raised, since arrivals are logged only once this has been
  // called.
  NotificationControllerAndroid::RemoteNotificationReceived();
  notifications->NotificationReceived.Invoke({3, "id_notif", "Battle Time! 🥇🥇🥇🥇🥇🥇", "Let's match more and win battle!"});
  EXPECT_TRUE(test.logs().Contains(LogLevel::Info,
                                   "Notification received : 3 Title: Battle Time! 🥇🥇🥇🥇🥇🥇 Body: Let's match more and "
                                   "win battle! Channel: id_notif"));
}

}  // namespace
}  // namespace Vessik::Notifications
