/*
 * Asks a loopback HTTP server for the time and checks what InternetTime makes of the Date header
 * in the reply. The root route sends whatever the date field holds at that moment, so a test can
 * change it between requests, and a second route answers 404. Ask makes one request and steps the
 * game until the callback has run.
 */
#include "foundation/InternetTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/engine/SceneObject.h"
#include "support/LoopbackServer.h"
#include "support/ScopedTimeZone.h"
#include "support/TestGame.h"

namespace Vessik::Core {
namespace {

class InternetTimeTest : public ::testing::Test {
 protected:
  InternetTimeTest() {
    server.Routes().Get("/", [this](const httplib::Request&, httplib::Response& reply) {
      reply.set_header("Date", date);
      reply.set_content("a body nobody waits for", "text/plain");
    });
    server.Routes().Get("/missing", [](const httplib::Request&, httplib::Response& reply) { reply.status = 404; });
    server.Start();
    settings.server = server.Url("/");
  }

  // Asks and waits on real time: the loopback server answers on its own thread.
  std::optional<std::optional<Engine::DateTime>> Ask() {
    // The outer optional tells whether the callback ran, the inner one whether it brought a time,
    // so a timeout is not mistaken for an answer without a time.
    std::optional<std::optional<Engine::DateTime>> heard;
    auto& owner = Engine::SceneObject::Create("Owner");
    InternetTime::GetCurrentTime(settings, owner, [&](std::optional<Engine::DateTime> time) { heard = time; });
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!heard && std::chrono::steady_clock::now() < deadline) {
      test.StepFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return heard;
  }

  Testing::ScopedTimeZone zone{"Europe/Istanbul"};
  // Declared before the game, so the game is destroyed first, while the server and the time zone
  // still stand.
  Testing::LoopbackServer server;
  Testing::TestGame test;
  InternetTimeSettings settings;
  std::string date = "Mon, 04 Jan 2027 11:52:50 GMT";
};

TEST_F(InternetTimeTest, TheDateHeaderGivesTheLocalTime) {
  auto heard = Ask();
  ASSERT_TRUE(heard && *heard);
  auto local = **heard;
  EXPECT_EQ(local.Kind(), Engine::DateTimeKind::Local);
  EXPECT_EQ(local.Hour(), 14);  // three hours east of UTC
  EXPECT_EQ(local.Minute(), 52);
  EXPECT_EQ(local.Day(), 4);
}

TEST_F(InternetTimeTest, NoServerAFailureOrABadHeaderGiveNoTime) {
  // 31 Feb and hour 25 have the right shape but do not exist; a parser that rolled them over into
  // the next month or day would fail here.
  for (const char* bad : {"yesterday", "Mon, 31 Feb 2027 11:52:50 GMT", "Mon, 04 Jan 2027 25:52:50 GMT",
                          "Mon, 04 Xyz 2027 11:52:50 GMT"}) {
    SCOPED_TRACE(bad);
    date = bad;
    auto heard = Ask();
    ASSERT_TRUE(heard);
    EXPECT_FALSE(*heard);
  }
  settings.server = server.Url("/missing");
  auto failed = Ask();
  ASSERT_TRUE(failed);
  EXPECT_FALSE(*failed);
  settings.server = "";
  auto none = Ask();
  ASSERT_TRUE(none);
  EXPECT_FALSE(*none);
}

}  // namespace
}  // namespace Vessik::Core
