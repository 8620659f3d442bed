/*
 * Runs the web client against a loopback HTTP server and checks when replies are delivered, to
 * whom, and how failures are reported. The fixture's routes produce the cases: a plain reply, a
 * missing page, a slow one, an oversized one, and redirects that stay on this machine or leave it.
 * A request returns at once as a shared object, and it is finished only while frames are stepped,
 * so the tests alternate frames with short sleeps until it is done. The server answers in real
 * time on its own, apart from the frames.
 */
#include "platform/net/WebClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/engine/SceneObject.h"
#include "support/LoopbackServer.h"
#include "support/TestGame.h"

namespace Vessik::Engine::Net {
namespace {

// Members are destroyed in reverse order, so the game ends before the server its requests talk to.
// The constructor body runs once all of them exist, and the routes are registered before the
// server starts.
class WebClientTest : public ::testing::Test {
 protected:
  WebClientTest() {
    server.Routes().Get("/hello", [](const httplib::Request&, httplib::Response& reply) {
      reply.set_content("hello there", "text/plain");
    });
    server.Routes().Get("/missing", [](const httplib::Request&, httplib::Response& reply) { reply.status = 404; });
    server.Routes().Get("/slow", [](const httplib::Request&, httplib::Response& reply) {
      std::this_thread::sleep_for(std::chrono::milliseconds(800));
      reply.set_content("late", "text/plain");
    });
    server.Routes().Get("/huge", [](const httplib::Request&, httplib::Response& reply) {
      // One byte over the limit is the smallest body that has to be refused.
      reply.set_content(std::string(WebClient::MaximumReplyBytes + 1, 'x'), "text/plain");
    });
    server.Routes().Get("/moved", [this](const httplib::Request&, httplib::Response& reply) {
      reply.set_redirect(server.Url("/hello"));
    });
    server.Routes().Get("/away", [](const httplib::Request&, httplib::Response& reply) {
      reply.set_redirect("http://192.0.2.1/hello");  // a documentation address, never this machine
    });
    server.Routes().Get("/away-by-name", [](const httplib::Request&, httplib::Response& reply) {
      reply.set_redirect("http://vessik-elsewhere.invalid/hello");  // a name that a lookup would fail on
    });
    server.Start();
  }

  // Steps frames until `request` is done; the loopback server answers on real time.
  void StepUntilDone(const std::shared_ptr<const TextRequest>& request) {
    // The steady clock bounds the wait, so a request that never finishes fails the test after 10 s
    // instead of hanging it.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!request->done && std::chrono::steady_clock::now() < deadline) {
      test.StepFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A fatal assertion leaves only this helper, not the calling test, so the caller's own checks
    // still run after a timeout.
    ASSERT_TRUE(request->done) << request->url;
  }

  Testing::LoopbackServer server;
  Testing::TestGame test;
  WebClient& client = WebClient::Current();
};

TEST_F(WebClientTest, AReplyArrivesInALaterFrameOnTheMainThread) {
  auto& owner = SceneObject::Create("Owner");
  std::thread::id heardOn;
  int heard = 0;
  auto request = client.Get(server.Url("/hello"), owner, [&](const TextRequest& done) {
    ++heard;
    heardOn = std::this_thread::get_id();
    EXPECT_EQ(done.text, "hello there");
  });
  // Even if the reply has already come in, nothing may be marked done or delivered before a frame
  // is stepped.
  EXPECT_FALSE(request->done);
  EXPECT_EQ(heard, 0);
  StepUntilDone(request);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(heardOn, std::this_thread::get_id());
  EXPECT_TRUE(request->succeeded);
  EXPECT_EQ(request->status, 200);
  EXPECT_EQ(client.RunningCount(), 0u);
}

TEST_F(WebClientTest, AHeadersRequestTakesTheFinalRepliesHeadersWithoutItsBody) {
  auto& owner = SceneObject::Create("Owner");
  bool heard = false;
  // The request goes through the redirect to /hello, so the headers kept must be those of the last
  // reply alone.
  auto request = client.GetHeaders(server.Url("/moved"), owner, [&](const TextRequest&) { heard = true; });
  StepUntilDone(request);
  EXPECT_TRUE(heard);
  EXPECT_TRUE(request->succeeded);
  EXPECT_EQ(request->text, "");
  // The server sends this header as Content-Type, so asking in lower case also shows that the
  // lookup ignores case. A header that is absent gives nullopt, not an empty string.
  EXPECT_EQ(request->Header("content-type"), "text/plain");
  EXPECT_EQ(request->Header("Location"), std::nullopt);  // the redirect's own lines are gone
  EXPECT_EQ(request->Header("No-Such-Header"), std::nullopt);

  auto missing = client.GetHeaders(server.Url("/missing"), owner, [](const TextRequest&) {});
  StepUntilDone(missing);
  EXPECT_FALSE(missing->succeeded);
  EXPECT_TRUE(missing->headers.empty());
}

TEST_F(WebClientTest, RedirectsAreFollowed) {
  auto request = client.Get(server.Url("/moved"));
  StepUntilDone(request);
  EXPECT_TRUE(request->succeeded);
  EXPECT_EQ(request->text, "hello there");
}

// Test runs are loopback-only: nothing leaves the machine, not even a name lookup.
TEST_F(WebClientTest, ALoopbackOnlyRunNeverReachesAnotherMachine) {
  auto elsewhere = client.Get("http://example.com/");
  // A refusal is known without any network traffic, yet it is still delivered in the next frame
  // like any other result. Callers can therefore rely on Get returning before the request is done.
  EXPECT_FALSE(elsewhere->done);
  test.StepFrames(1);
  EXPECT_TRUE(elsewhere->done);
  EXPECT_FALSE(elsewhere->succeeded);
  EXPECT_EQ(elsewhere->error, "this run reaches only this machine");

  auto redirected = client.Get(server.Url("/away"));
  StepUntilDone(redirected);
  EXPECT_FALSE(redirected->succeeded);
  EXPECT_EQ(redirected->text, "");
  EXPECT_EQ(client.RunningCount(), 0u);
}

TEST_F(WebClientTest, ARedirectOffThisMachineIsRefusedBeforeItsHostIsLookedUp) {
  // The first target is a bare address that needs no lookup, the second a name that cannot
  // resolve. Getting the same message for both shows the host was checked before the resolver was
  // asked; otherwise the second would carry a lookup error.
  for (const char* path : {"/away", "/away-by-name"}) {
    auto redirected = client.Get(server.Url(path));
    StepUntilDone(redirected);
    EXPECT_FALSE(redirected->succeeded) << path;
    EXPECT_EQ(redirected->error, "this run reaches only this machine") << path;
  }
  // Shows that the refusal depends on the target and does not block redirects as such.
  auto moved = client.Get(server.Url("/moved"));
  StepUntilDone(moved);
  EXPECT_EQ(moved->text, "hello there");
}

TEST_F(WebClientTest, FailuresCarryAReasonAndNoText) {
  // Well under the 800 ms that /slow sleeps, so that route is certain to run out of time.
  client.SetTimeout(0.2);
  Testing::LoopbackServer closed;  // bound, then stopped: its port refuses
  std::string refusedUrl = closed.Url("/hello");
  closed.Stop();
  struct Case {
    std::string url;
    std::string reason;
    RequestError kind;
    // Stays 0 where no usable reply came. The oversized reply keeps its 200, because the status
    // arrives before the body grows past the limit.
    long status = 0;
  };
  for (const Case& failing : {Case{server.Url("/missing"), "HTTP status 404", RequestError::Protocol, 404},
                              Case{server.Url("/slow"), "timed out", RequestError::Connection},
                              Case{server.Url("/huge"), "larger than", RequestError::Data, 200},
                              // names no host of this machine, so a loopback-only run refuses it first
                              Case{"file:///etc/hostname", "", RequestError::Connection},
                              Case{refusedUrl, "", RequestError::Connection}}) {
    auto request = client.Get(failing.url);
    StepUntilDone(request);
    EXPECT_EQ(request->errorKind, failing.kind) << failing.url;
    EXPECT_EQ(request->status, failing.status) << failing.url;
    EXPECT_FALSE(request->succeeded) << failing.url;
    EXPECT_FALSE(request->error.empty()) << failing.url;
    EXPECT_NE(request->error.find(failing.reason), std::string::npos) << failing.url << ": " << request->error;
    EXPECT_TRUE(request->text.empty()) << failing.url;
  }
}

TEST_F(WebClientTest, ACallersReplyLimitIsADataFailure) {
  // The body "hello there" is 11 bytes long, so a limit of 5 fails, while a limit of exactly 11
  // still succeeds: the limit is inclusive.
  auto small = client.Get(server.Url("/hello"), 5);
  auto enough = client.Get(server.Url("/hello"), 11);
  StepUntilDone(small);
  StepUntilDone(enough);
  EXPECT_EQ(small->errorKind, RequestError::Data);
  EXPECT_NE(small->error.find("larger than 5 bytes"), std::string::npos) << small->error;
  EXPECT_TRUE(enough->succeeded);
  EXPECT_EQ(enough->errorKind, RequestError::None);
}

TEST_F(WebClientTest, AnOwnerDestroyedMeanwhileHearsNothing) {
  auto& owner = SceneObject::Create("Owner");
  int heard = 0;
  auto request = client.Get(server.Url("/hello"), owner, [&](const TextRequest&) { ++heard; });
  // Destroying the owner drops only its callback. The request runs on to success for whoever still
  // holds it.
  Destroy(owner);
  StepUntilDone(request);
  EXPECT_TRUE(request->succeeded);
  EXPECT_EQ(heard, 0);
}

TEST_F(WebClientTest, ACompletionMayStartTheNextRequest) {
  auto& owner = SceneObject::Create("Owner");
  std::shared_ptr<const TextRequest> second;
  auto first = client.Get(server.Url("/missing"), owner, [&](const TextRequest&) {
    // Get is called here from within the client's own delivery, so the client must cope with its
    // set of requests growing at that moment. The first request ends in a 404, which shows that
    // completions are called for failures too.
    second = client.Get(server.Url("/hello"));
  });
  StepUntilDone(first);
  ASSERT_TRUE(second);
  StepUntilDone(second);
  EXPECT_TRUE(second->succeeded);
}

TEST(WebClientEndTest, EndingTheGameAbandonsRunningRequests) {
  Testing::LoopbackServer server;
  server.Routes().Get("/slow", [](const httplib::Request&, httplib::Response& reply) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  });
  server.Start();
  // Held outside the inner scope so the request can be examined after the game has gone. The
  // handler sleeps 300 ms, far longer than two frames take, so the request is still running when
  // the game ends. It must then stay undone, and its completion must not be called.
  std::shared_ptr<const TextRequest> request;
  {
    Testing::TestGame test;
    auto& owner = SceneObject::Create("Owner");
    request = WebClient::Current().Get(server.Url("/slow"), owner, [](const TextRequest&) { FAIL(); });
    test.StepFrames(2);
  }
  EXPECT_FALSE(request->done);
}

}  // namespace
}  // namespace Vessik::Engine::Net
