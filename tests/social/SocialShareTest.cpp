// The invite manager's parts that no road of the game starts yet (the prize
// of an accepted invite and the logged GET), and an edition without texts.
#include "social/SocialShare.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "economy/Resource.h"
#include "platform/net/WebClient.h"
#include "platform/services/RecordingAnalytics.h"
#include "support/LoopbackServer.h"
#include "support/TestGame.h"
#include "ui/UIAnimation.h"

namespace Vessik::Social {
namespace {

// Stands in for the coin animation and only notes how many coins each flight was asked for.
class CoinFlights : public UI::Animations::UIAnimation {
 public:
  void Init(std::int32_t count) override { counts.push_back(count); }
  std::vector<std::int32_t> counts;
};

// The assets must be loaded before the gold can be looked up, and the share component gets that
// same resource, so a test can read the prize from its amount.
class SocialShareTest : public ::testing::Test {
 protected:
  SocialShareTest() {
    harness.game().LoadAssets();
    analytics = &Engine::Services::RecordingAnalytics::Install(harness.game());
    auto& scene = harness.game().Scenes().CreateScene("Menu");
    flights = &scene.CreateObject("Flights").Add<CoinFlights>();
    share = &scene.CreateObject("InviteButton").Add<SocialShare>();
    gold = &harness.game().Assets().Get<Economy::Resource>("Gold");
    share->gold = gold;
    // Drops whatever the setup sent, so a test can count its own events from zero.
    analytics->Clear();
  }

  Testing::TestGame harness;
  Engine::Services::RecordingAnalytics* analytics;
  CoinFlights* flights;
  SocialShare* share;
  Economy::Resource* gold;
};

TEST_F(SocialShareTest, APrizeOf25FliesTwelveCoinsThenAdds25GoldAndSendsItsEvent) {
  share->prizeAmount = 25;
  gold->SetAmount(100);
  share->StartTask(share->Prize());
  // The steps add up to 0.9, 1.05 and 1.3 seconds of game time. The flight must start between the
  // first two and the gold must land between the last two, so a change to either delay shows here.
  harness.StepSeconds(0.9);
  EXPECT_TRUE(flights->counts.empty()) << "a second of game time first";
  harness.StepSeconds(0.15);
  EXPECT_EQ(flights->counts, (std::vector<std::int32_t>{12}));
  EXPECT_EQ(gold->Amount(), 100) << "the coins fly before the gold lands";
  harness.StepSeconds(0.25);
  EXPECT_EQ(gold->Amount(), 125);
  ASSERT_EQ(analytics->designEvents.size(), 1u);
  EXPECT_EQ(analytics->designEvents[0].name, "invite_friends");
  EXPECT_EQ(analytics->designEvents[0].value, 1.0f);
}

TEST_F(SocialShareTest, AnEditionWithoutAShareRowSharesEmptyTextsWithAWarning) {
  share->SocialShareDataList = {{Enums::GameType::Palomir, "Palomir subject", "Palomir text"},
                                {Enums::GameType::Tavolin, "Tavolin subject", "Tavolin text"},
                                {Enums::GameType::Tavolin, "second row", "never used"}};
  share->SetValue(Enums::GameType::Tavolin);
  EXPECT_EQ(share->subject, "Tavolin subject") << "the first row of the edition";
  EXPECT_EQ(share->text, "Tavolin text");
  // The texts of the edition before must not linger: both become empty when no row matches.
  share->SetValue(Enums::GameType::Quorrel);
  EXPECT_EQ(share->subject, "");
  EXPECT_EQ(share->text, "");
  EXPECT_EQ(harness.logs().Count(Engine::LogLevel::Warning, "No invite texts for the edition Quorrel"), 1);
}

// Made before the game and ended after it, so the game's open connections
// are gone by the time the server stops.
struct WithServer {
  Testing::LoopbackServer server;
};

// Bases are built in the order listed and destroyed in reverse, so WithServer has to stay first
// for the server to outlive the game.
class GetRequestTest : public WithServer, public SocialShareTest {
 protected:
  GetRequestTest() {
    server.Routes().Get("/pages/welcome", [](const httplib::Request&, httplib::Response& reply) {
      reply.set_content("hello there", "text/plain");
    });
    server.Routes().Get("/pages/", [](const httplib::Request&, httplib::Response& reply) {
      reply.set_content("index", "text/plain");
    });
    server.Routes().Get("/pages/gone", [](const httplib::Request&, httplib::Response& reply) { reply.status = 404; });
    server.Start();
  }
  // Steps the game until one more "Received" line or error is in the log, or ten seconds have
  // passed. Running out of time does not fail here; the caller's check of the log does.
  void Run(const std::string& uri) {
    share->StartTask(share->GetRequest(uri));
    // The loopback server answers on real time.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    auto logged = [&] { return harness.logs().Count(Engine::LogLevel::Info, "Received") + harness.logs().Count(Engine::LogLevel::Error); };
    // Counting from here lets a test call Run twice: the error of the first request does not end
    // the wait for the second.
    const int before = logged();
    while (logged() == before && std::chrono::steady_clock::now() < deadline) {
      harness.StepFrames(1);
      // Gives the server's thread real time to answer, which stepping game frames alone does not.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
};

TEST_F(GetRequestTest, ASuccessLogsThePageNameAndTheBody) {
  Run(server.Url("/pages/welcome"));
  EXPECT_TRUE(harness.logs().Contains(Engine::LogLevel::Info, "welcome:\nReceived: hello there"));
}

TEST_F(GetRequestTest, AUriEndingInASlashHasAnEmptyPageName) {
  Run(server.Url("/pages/"));
  bool found = false;
  // Compares the whole message, because a search for this text inside a line would also accept one
  // with a page name in front.
  for (const auto& entry : harness.logs().Entries()) found = found || entry.message == ":\nReceived: index";
  EXPECT_TRUE(found) << "the line starts with the empty page name";
}

TEST_F(GetRequestTest, AnHttpStatusIsAnHttpErrorAndNoConnectionAPlainError) {
  Run(server.Url("/pages/gone"));
  // The two kinds of failure are told apart by the text after the page name: "HTTP Error" when the
  // server answered with a bad status, plain "Error" when no answer came.
  EXPECT_EQ(harness.logs().Count(Engine::LogLevel::Error, "gone: HTTP Error: "), 1);
  // Set only now, so the first request keeps the usual timeout and the second fails well before
  // Run gives up.
  Engine::Net::WebClient::Current().SetTimeout(0.2);
  Testing::LoopbackServer closed;  // bound, never answering: the request times out
  closed.Stop();
  Run(closed.Url("/pages/nobody"));
  EXPECT_EQ(harness.logs().Count(Engine::LogLevel::Error, "nobody: Error: "), 1);
}

}  // namespace
}  // namespace Vessik::Social
