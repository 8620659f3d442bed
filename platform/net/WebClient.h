#pragma once
// Asynchronous text GETs over HTTP and HTTPS, on the main thread. Transfers
// advance without blocking in the input phase of every frame, and a finished
// request is reported there too: never inside Get, always in a later frame.
// - Only http and https are fetched, also across redirects (at most 5).
// - In a loopback-only run (tests, benchmarks) a request for another machine
//   fails without a name lookup, and so does a redirect off this machine.
// - A request that takes longer than the timeout fails; so does a reply
//   larger than its limit (MaximumReplyBytes unless the caller sets less).
// - HTTPS peers are always checked: certificate and host name.
// - A completion action belongs to an owner object and is dropped, unrun,
//   once the owner reads as destroyed. Ending the game abandons every
//   request still running.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/net/TextRequest.h"

namespace Vessik::Engine {
class Game;
}

namespace Vessik::Engine::Net {

class WebClient : public Object {
 public:
  static constexpr double DefaultTimeoutSeconds = 5;
  static constexpr std::size_t MaximumReplyBytes = 1 << 20;

  explicit WebClient(Game& game);
  ~WebClient();
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  // The running game's client.
  static WebClient& Current();

  // Starts a GET; the returned record fills in once the request is done.
  // A reply over `replyLimit` bytes (at most MaximumReplyBytes) is a failure.
  std::shared_ptr<const TextRequest> Get(std::string url, std::size_t replyLimit = MaximumReplyBytes);
  // As above, and runs `done` with the outcome while `owner` lives.
  std::shared_ptr<const TextRequest> Get(std::string url, const Object& owner,
                                         std::function<void(const TextRequest&)> done);

  // Asks for the reply's headers only (no body is sent or waited for).
  std::shared_ptr<const TextRequest> GetHeaders(std::string url, const Object& owner,
                                                std::function<void(const TextRequest&)> done);

  // Applies to requests started afterwards.
  void SetTimeout(double seconds) { timeoutSeconds = seconds; }
  double Timeout() const { return timeoutSeconds; }
  std::size_t RunningCount() const;

 private:
  struct Transfers;

  std::shared_ptr<const TextRequest> Start(std::string url, std::size_t replyLimit, bool headersOnly);
  void Notify(const Object& owner, std::function<void(const TextRequest&)> done);
  void Advance();

  std::unique_ptr<Transfers> transfers;
  double timeoutSeconds = DefaultTimeoutSeconds;
  bool loopbackOnly;
  Connection inputPhase;
};

}  // namespace Vessik::Engine::Net
