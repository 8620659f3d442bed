// HTTP replies, served by one loopback server for the whole run and fetched
// through the game's web client by every reader of a reply: the location
// lookup's address echo and its geolocation reply, and the invite button's
// logged GET. The input's first byte picks the status, its second the content
// type, the rest is the body.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>

#include "FuzzGame.h"
#include "platform/engine/SceneObject.h"
#include "social/LocationHelper.h"
#include "social/SocialShare.h"
#include "support/LoopbackServer.h"

using namespace Vessik;

namespace {

struct Reply {
  int status = 200;
  std::string contentType;
  std::string body;
};

// Answers "/input/..." with the current input, and the location lookup's
// other service with a reply it accepts, so each of its readers meets the input.
class ReplyServer {
 public:
  ReplyServer() {
    // One request a connection: a kept connection's next reply comes only
    // after a delayed acknowledgement, tens of milliseconds later.
    server.Routes().set_keep_alive_max_count(1);
    server.Routes().Get(R"(/input/.*)", [this](const httplib::Request&, httplib::Response& response) {
      std::lock_guard lock(mutex);
      response.status = reply.status;
      response.set_content(reply.body, reply.contentType);
    });
    server.Routes().Get("/echo", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("203.0.113.7\n", "text/plain");
    });
    server.Routes().Get(R"(/geo/.*)", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(R"({"city": "Lyon", "country_name": "France", "country_code": "FR"})", "application/json");
    });
    server.Start();
  }
  void Serve(Reply next) {
    std::lock_guard lock(mutex);
    reply = std::move(next);
  }
  std::string Url(const std::string& path) const { return server.Url(path); }

 private:
  Testing::LoopbackServer server;
  std::mutex mutex;
  Reply reply;
};

Reply ReplyOf(const std::uint8_t* data, std::size_t size) {
  static constexpr int statuses[] = {200, 200, 201, 204, 302, 404, 500, 503};
  static constexpr const char* types[] = {"text/plain", "application/json", "text/html; charset=utf-8",
                                          "application/octet-stream"};
  auto status = Fuzz::Choose(data, size, std::size(statuses));
  auto type = Fuzz::Choose(status.rest.data(), status.rest.size(), std::size(types));
  return {statuses[status.index], types[type.index], std::string(type.rest.begin(), type.rest.end())};
}

// The readers, made once in the shared game. The location lookup is one
// manager, so it reads the input once as the echo and once as the geolocation
// reply, by its settings.
struct Readers {
  explicit Readers(ReplyServer& server) {
    auto& assets = Fuzz::SharedGame().Assets();
    echoInput = &assets.Add<LeaderBoard::LocationLookupSettings>(
        "FuzzEchoLookupSettings",
        {{"ipEchoAddress", server.Url("/input/echo")}, {"geolocationAddress", server.Url("/geo/")}});
    geolocationInput = &assets.Add<LeaderBoard::LocationLookupSettings>(
        "FuzzGeolocationLookupSettings",
        {{"ipEchoAddress", server.Url("/echo")}, {"geolocationAddress", server.Url("/input/geo/")}});
    location = &Engine::SceneObject::Create("LocationHelper").Add<LeaderBoard::LocationHelper>();
    location->leaderboardStoredDatas = assets.Add<LeaderBoard::LeaderboardStoredDatas>("FuzzLeaderboardStoredDatas");
    share = &Engine::SceneObject::Create("InviteButton").Add<Social::SocialShare>();
    pageUrl = server.Url("/input/page");
  }

  LeaderBoard::LocationLookupSettings* echoInput;
  LeaderBoard::LocationLookupSettings* geolocationInput;
  LeaderBoard::LocationHelper* location;
  Social::SocialShare* share;
  std::string pageUrl;
};

// Steps frames until the task ends; the server answers on real time, well
// within the web client's timeout, which ends the task anyway.
void RunToEnd(Engine::Component& owner, Engine::Coroutine task) {
  auto& game = Fuzz::SharedGame();
  Engine::TaskId id = owner.StartTask(std::move(task));
  while (game.Tasks().IsRunning(id)) game.StepFrames(1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static ReplyServer server;
  Fuzz::SharedGame();
  static Readers readers(server);
  server.Serve(ReplyOf(data, size));
  for (auto* settings : {readers.echoInput, readers.geolocationInput}) {
    readers.location->settings = *settings;
    RunToEnd(*readers.location, readers.location->SetCountry());
  }
  RunToEnd(*readers.share, readers.share->GetRequest(readers.pageUrl));
  return 0;
}
