/*
 * Checks the JSON schedule file that the sandbox notification service keeps in the data folder,
 * both what the service writes and what it makes of a file found at installation. The fixture
 * installs the service on a new game. Tests that need other starting content restart the game, put
 * a file in place by hand and install again. File() parses the file from disk at each call, so its
 * assertions see what was stored, not what the service holds in memory.
 */
#include "platform/services/SandboxNotifications.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/engine/Clock.h"
#include "support/ScopedTimeZone.h"
#include "support/TestGame.h"

namespace Vessik::Engine::Services {
namespace {

class SandboxNotificationsTest : public ::testing::Test {
 protected:
  nlohmann::json File() const {
    // A file that is missing or is not JSON makes the parse throw, which fails the test that
    // asked.
    std::ifstream in(test.dataFolder() / SandboxNotifications::FileName);
    return nlohmann::json::parse(in);
  }
  Notification In(double seconds, std::string title) const {
    // The fire time counts from the clock at the moment of the call, so a notification made after
    // MoveClock is relative to the moved time.
    return Notification{"id_notif", std::move(title), "Come back! 💎", Clock::Now().AddSeconds(seconds), "icon_0", true, true};
  }

  Testing::TestGame test;
  // Declared after test, because members are initialised in this order and Install needs the game.
  // After a restart the tests use the reference from a new Install instead.
  SandboxNotifications* service = &SandboxNotifications::Install(test.game());
};

TEST_F(SandboxNotificationsTest, TheScheduleIsReadableJsonInLocalTime) {
  // POSIX zone strings give what must be added to local time to reach UTC, hence the minus for a
  // zone that is ahead.
  Testing::ScopedTimeZone zone("UTC-2");  // two hours east of UTC
  service->RegisterChannel({"id_notif", "Quorrel Channel", "Generic notifications", 4, false, true, true, true, 1});
  service->Schedule(In(30, "Reward 🥇🥇🥇"));
  auto file = File();

  ASSERT_EQ(file["channels"].size(), 1u);
  EXPECT_EQ(file["channels"][0]["name"], "Quorrel Channel");
  EXPECT_EQ(file["channels"][0]["importance"], 4);
  ASSERT_EQ(file["notifications"].size(), 1u);
  const auto& entry = file["notifications"][0];
  EXPECT_EQ(entry["channel"], "id_notif");
  EXPECT_EQ(entry["title"], "Reward 🥇🥇🥇");
  // 09:30:00 plus 30 s is 09:30:30 UTC, and two hours east of that is 11:30:30, stored without a
  // zone suffix.
  EXPECT_EQ(entry["fireTime"], "2026-03-14T11:30:30");  // the harness clock starts at 09:30:00 UTC
  EXPECT_EQ(entry["smallIcon"], "icon_0");
  EXPECT_EQ(entry["bigTextStyle"], true);
  EXPECT_EQ(entry["showTimestamp"], true);
}

TEST_F(SandboxNotificationsTest, FiredOnesAreInTheTrayAndEachCancelRewritesTheFile) {
  service->Schedule(In(10, "soon"));
  service->Schedule(In(3600, "later"));
  // 60 s is past the first fire time (10 s) and short of the second (3600 s), so exactly one
  // notification changes lists.
  test.MoveClock(60);
  ASSERT_EQ(service->Displayed().size(), 1u);
  EXPECT_EQ(service->Displayed()[0].notification.title, "soon");
  ASSERT_EQ(service->Scheduled().size(), 1u);

  service->CancelAllDisplayedNotifications();
  EXPECT_EQ(File()["notifications"].size(), 1u);
  EXPECT_EQ(File()["notifications"][0]["title"], "later");
  service->CancelAllScheduledNotifications();
  EXPECT_TRUE(File()["notifications"].empty());

  service->Schedule(In(10, "again"));
  service->CancelAllNotifications();
  EXPECT_TRUE(File()["notifications"].empty());
}

TEST_F(SandboxNotificationsTest, TheScheduleOutlivesTheRunAndADamagedOneStartsEmpty) {
  service->RegisterChannel({"id_notif", "Quorrel Channel", ""});
  service->RegisterChannel({"id_notif", "Quorrel Channel", "again"});  // replaces
  int first = service->Schedule(In(100, "kept"));
  test.Restart();
  auto& reopened = SandboxNotifications::Install(test.game());
  ASSERT_EQ(reopened.Scheduled().size(), 1u);
  EXPECT_EQ(reopened.Scheduled()[0].notification.title, "kept");
  ASSERT_EQ(reopened.Channels().size(), 1u);
  EXPECT_EQ(reopened.Channels()[0].description, "again");
  // Numbering goes on after the ids found in the file, so a new notification can not take the id
  // of a kept one.
  EXPECT_GT(reopened.Schedule(In(5, "next")), first);

  test.Restart();
  // The stream is a temporary, closed at the end of the statement, so the bytes are on disk before
  // Install reads them. The entry has an id and nothing else.
  std::ofstream(test.dataFolder() / SandboxNotifications::FileName) << R"({"channels": [], "notifications": [{"id": 1}]})";
  auto& damaged = SandboxNotifications::Install(test.game());
  EXPECT_TRUE(damaged.Scheduled().empty());
  EXPECT_TRUE(test.logs().Contains(LogLevel::Warning, "can not be read"));
}

TEST_F(SandboxNotificationsTest, ANamedPipeInPlaceOfTheScheduleIsSetAsideWithoutWaiting) {
  test.Restart();
  auto file = test.dataFolder() / SandboxNotifications::FileName;
  // Opening a pipe for reading normally waits for a writer, and none comes here, so a plain open
  // would hang the test.
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  auto& reopened = SandboxNotifications::Install(test.game());
  EXPECT_TRUE(test.logs().Contains(LogLevel::Warning, "not a regular file"));
  reopened.Schedule(In(5, "new"));
  EXPECT_EQ(File()["notifications"].size(), 1u);
}

// One stored notification of the given id, on a channel with the given extra members.
std::string ScheduleFile(const std::string& id, const std::string& channelMembers = "") {
  // The id is pasted in as raw text, so a caller can write numbers that no int can hold.
  // channelMembers follows another member and so must begin with a comma. The far fire time keeps
  // the entry scheduled when it is loaded.
  return R"({"channels": [{"id": "id_notif")" + channelMembers + R"(}], "notifications": [{"id": )" + id +
         R"(, "channel": "id_notif", "title": "t", "text": "x", "fireTime": "2099-01-01T10:00:00"}]})";
}

TEST_F(SandboxNotificationsTest, TheLargestIdIsKeptAndTheNextOneIsAFreeId) {
  test.Restart();
  std::ofstream(test.dataFolder() / SandboxNotifications::FileName) << ScheduleFile("2147483647");
  auto& reopened = SandboxNotifications::Install(test.game());
  ASSERT_EQ(reopened.Scheduled().size(), 1u);
  EXPECT_EQ(reopened.Scheduled()[0].id, 2147483647);
  // One more than 2147483647 does not fit an int, so numbering starts again at the lowest free id.
  EXPECT_EQ(reopened.Schedule(In(5, "next")), 1);
  EXPECT_EQ(reopened.Schedule(In(5, "after")), 2);
}

TEST_F(SandboxNotificationsTest, NumbersOutOfRangeSetTheDamagedScheduleAside) {
  for (const std::string& file :
       {ScheduleFile("2147483648"), ScheduleFile("3000000000"), ScheduleFile("-1"), ScheduleFile("1.5"),
        ScheduleFile("1", R"(, "importance": 1e30)"), ScheduleFile("1", R"(, "lockScreenVisibility": -1e20)")}) {
    test.Restart();
    // Clears the copy set aside in the round before, so the comparison below sees this round's
    // file.
    std::filesystem::remove(test.dataFolder() / "notifications.json.damaged");
    std::ofstream(test.dataFolder() / SandboxNotifications::FileName) << file;
    auto& damaged = SandboxNotifications::Install(test.game());
    EXPECT_TRUE(damaged.Scheduled().empty()) << file;
    EXPECT_EQ(test.logs().Count(LogLevel::Warning, "it is set aside as notifications.json.damaged"), 1) << file;

    damaged.Schedule(In(5, "new"));
    std::ifstream aside(test.dataFolder() / "notifications.json.damaged");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), file);
    EXPECT_EQ(File()["notifications"].size(), 1u) << file;
  }
}

}  // namespace
}  // namespace Vessik::Engine::Services
