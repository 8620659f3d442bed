// The location lookup against loopback stand-ins of its two services: what
// it asks, what it accepts from them, and that a refused reply changes nothing.
#include "social/LocationHelper.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <clocale>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "../foundation/StorageFixture.h"
#include "platform/engine/SceneObject.h"
#include "support/LoopbackServer.h"

namespace Vessik::LeaderBoard {
namespace {

// The code is in upper case so that the tests can see it being lowered.
constexpr const char* Lyon = R"({"city": "Lyon", "country_name": "France", "country_code": "FR"})";

// The request handlers run beside the test while it steps frames, so the list of requests they
// append to is guarded by the mutex.
class LocationHelperTest : public Testing::StorageFixture {
 protected:
  LocationHelperTest() {
    server.Routes().set_keep_alive_max_count(1);  // so the server stops at once
    server.Routes().Get("/echo", [this](const httplib::Request&, httplib::Response& reply) {
      std::lock_guard lock(mutex);
      asked.push_back("/echo");
      reply.set_content(echoReply, "text/plain");
    });
    // Matches whatever follows the prefix and records the path as received, so a test sees exactly
    // what the helper built from the echo's reply.
    server.Routes().Get(R"(/geo/.*)", [this](const httplib::Request& request, httplib::Response& reply) {
      std::lock_guard lock(mutex);
      asked.push_back(request.path);
      reply.set_content(locationReply, "application/json");
    });
    server.Start();
    stored = &game().Assets().Add<LeaderboardStoredDatas>("LeaderboardStoredDatas");
    settings = &game().Assets().Add<LocationLookupSettings>(
        LocationLookupSettings::AssetName, {{"ipEchoAddress", server.Url("/echo")}, {"geolocationAddress", server.Url("/geo/")}});
    helper = &Engine::SceneObject::Create("LocationHelper").Add<LocationHelper>();
    helper->leaderboardStoredDatas = stored;
    helper->settings = settings;
    // Counts how often the country change is raised; zero is how the tests know that a lookup left
    // the data alone.
    changed = stored->OnCountryChanged.Subscribe(listener, [this] { ++changes; });
  }

  // Runs one lookup to its end; the loopback server answers on real time.
  void Lookup() {
    // Cleared for each lookup, so the log counts that follow belong to this one alone.
    logs().Clear();
    Engine::TaskId task = helper->StartTask(helper->SetCountry());
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (game().Tasks().IsRunning(task) && std::chrono::steady_clock::now() < deadline) {
      // The task advances only when frames are stepped, while the reply needs real time; the short
      // sleep leaves room for the server between frames.
      game().StepFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A lookup still running after ten seconds fails here. The assertion returns from this helper
    // only, so the calling test goes on.
    ASSERT_FALSE(game().Tasks().IsRunning(task));
  }
  std::vector<std::string> Asked() {
    std::lock_guard lock(mutex);
    return asked;
  }
  // Holds only while no lookup of the same test has been accepted, because the counter and the
  // stored values last for the whole test.
  void ExpectNothingSet() {
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(stored->Country(), "");
    EXPECT_EQ(stored->City(), "");
    EXPECT_FALSE(HasStoredFile(*stored));
  }

  Testing::LoopbackServer server;
  std::mutex mutex;
  std::vector<std::string> asked;
  // Ends in a line break, which the lookup has to trim before it builds the second address.
  std::string echoReply = "203.0.113.7\n";
  std::string locationReply = Lyon;
  LeaderboardStoredDatas* stored = nullptr;
  LocationLookupSettings* settings = nullptr;
  LocationHelper* helper = nullptr;
  Engine::Object listener;
  Engine::Connection changed;
  int changes = 0;
};

// The echo's reply decides the second address, or ends the lookup with a warning.
TEST_F(LocationHelperTest, OnlyAnIpAddressFromTheEchoShapesTheGeolocationAddress) {
  struct Case {
    std::string reply;
    std::string asked;  // empty: no second request
  };
  // The first two replies are accepted once the white space is trimmed, and the IPv6 address is
  // put in square brackets. The others hold characters that would reshape the address, are far too
  // long, or are empty; for these the echo must stay the only request.
  for (const Case& c : {Case{"203.0.113.7\n", "/geo/203.0.113.7/json/"}, Case{" 2001:db8::1 ", "/geo/[2001:db8::1]/json/"},
                        Case{"@evil.example/x?", ""}, Case{"../../a", ""}, Case{"1.2.3.4/x", ""},
                        Case{std::string(100, '1'), ""}, Case{"", ""}}) {
    SCOPED_TRACE(c.reply);
    echoReply = c.reply;
    {
      std::lock_guard lock(mutex);
      asked.clear();
    }
    // The accepted cases raise the change too, so the count starts again for each reply.
    changes = 0;
    Lookup();
    auto requests = Asked();
    if (c.asked.empty()) {
      EXPECT_EQ(requests, std::vector<std::string>{"/echo"});
      EXPECT_EQ(logs().Count(Engine::LogLevel::Warning, "address echo"), 1);
      EXPECT_EQ(changes, 0);
    } else {
      EXPECT_EQ(requests, (std::vector<std::string>{"/echo", c.asked}));
    }
  }
}

TEST_F(LocationHelperTest, AnAcceptedReplyIsStoredOnceWithItsCodeInLowerCaseAndToldInThreeLines) {
  Lookup();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(stored->City(), "Lyon");
  EXPECT_EQ(stored->Country(), "France");
  EXPECT_EQ(stored->CountryCode(), "fr");
  EXPECT_TRUE(HasStoredFile(*stored));
  // Exactly three Info lines, so an added or dropped message fails the test.
  EXPECT_EQ(logs().Count(Engine::LogLevel::Info), 3);
  EXPECT_TRUE(logs().Contains(Engine::LogLevel::Info, "Country code: fr"));
}

// One bad member ends the lookup: nothing set, raised or saved.
TEST_F(LocationHelperTest, AReplyWithOneBadMemberChangesNothing) {
  std::string longCity(200, 'a');
  // In turn: a digit in the code, a code of three letters, a city of 200 characters, no country
  // name, text that is not JSON, and a number as the code. Except for the text that is not JSON,
  // each reply has one fault among otherwise good members, so a member stored before all were
  // checked would show up.
  for (const std::string& reply :
       {std::string(R"({"city": "Lyon", "country_name": "France", "country_code": "F1"})"),
        std::string(R"({"city": "Lyon", "country_name": "France", "country_code": "fra"})"),
        R"({"city": ")" + longCity + R"(", "country_name": "France", "country_code": "FR"})",
        std::string(R"({"city": "Lyon", "country_code": "FR"})"), std::string("not json at all"),
        std::string(R"({"city": "Lyon", "country_name": "France", "country_code": 7})")}) {
    SCOPED_TRACE(reply);
    locationReply = reply;
    Lookup();
    EXPECT_EQ(logs().Count(Engine::LogLevel::Warning, "geolocation reply is refused"), 1);
    ExpectNothingSet();
  }
}

TEST_F(LocationHelperTest, AFailedEchoEndsTheLookupWithAWarning) {
  // No route answers this path, so the request fails. The list of requests stays empty because
  // only the two registered handlers write to it.
  settings->ipEchoAddress = server.Url("/nothing-here");
  Lookup();
  EXPECT_EQ(logs().Count(Engine::LogLevel::Warning, "address echo failed"), 1);
  EXPECT_EQ(Asked().size(), 0u);
  ExpectNothingSet();
}

TEST_F(LocationHelperTest, ARemotePlainHttpAddressIsAnErrorNamingTheSettingAndNothingIsAsked) {
  // The echo address is still good here, so an empty request list shows that both settings are
  // checked before the first request goes out.
  settings->geolocationAddress = "http://geo.example/";
  Lookup();
  EXPECT_EQ(logs().Count(Engine::LogLevel::Error, "geolocationAddress"), 1);
  EXPECT_TRUE(Asked().empty());
  // Made valid again so that the second error can come only from the echo address, this time for
  // its scheme.
  settings->geolocationAddress = server.Url("/geo/");
  settings->ipEchoAddress = "ftp://echo.example/";
  Lookup();
  EXPECT_EQ(logs().Count(Engine::LogLevel::Error, "ipEchoAddress"), 1);
  EXPECT_TRUE(Asked().empty());
  ExpectNothingSet();
}

TEST_F(LocationHelperTest, EmptyAddressesAskNothingAndSaySoInOneInfoLine) {
  settings->ipEchoAddress.clear();
  Lookup();
  // Counts entries of every level, so a warning beside the Info line would fail too.
  EXPECT_EQ(logs().Entries().size(), 1u);
  EXPECT_TRUE(logs().Contains(Engine::LogLevel::Info, "no lookup addresses are set"));
  EXPECT_TRUE(Asked().empty());
}

// Lower case by ASCII rules: under a Turkish locale "TR" must still become "tr".
TEST_F(LocationHelperTest, TheCountryCodeIsLowerCasedTheSameUnderATurkishLocale) {
  // Copied into a string because a later setlocale call may overwrite the text the returned
  // pointer refers to.
  std::string previous = std::setlocale(LC_ALL, nullptr);
  // A null result leaves the locale as it was, so the skip has nothing to restore.
  if (!std::setlocale(LC_ALL, "tr_TR.UTF-8")) {
    GTEST_SKIP() << "the tr_TR.UTF-8 locale is not installed (scripts/setup generates it)";
  }
  // "IT" is the case a locale's rules get wrong: there 'I' lowers to no ASCII 'i'.
  for (auto [code, lowered] : {std::pair{"TR", "tr"}, std::pair{"IT", "it"}}) {
    locationReply = std::string(R"({"city": "Istanbul", "country_name": "Türkiye", "country_code": ")") + code + "\"}";
    Lookup();
    EXPECT_EQ(stored->CountryCode(), lowered);
    // Only the code is lowered; the name keeps its capital and its letter outside ASCII.
    EXPECT_EQ(stored->Country(), "Türkiye");
  }
  // The locale belongs to the whole process, so later tests would otherwise run under the Turkish
  // one.
  std::setlocale(LC_ALL, previous.c_str());
}

}  // namespace
}  // namespace Vessik::LeaderBoard
