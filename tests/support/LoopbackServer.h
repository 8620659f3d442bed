#pragma once
// An HTTP server on 127.0.0.1 at a free port, serving on its own thread for
// the life of the object, so tests of network code need no network. Add the
// routes before the first request.
#include <httplib.h>

#include <string>
#include <thread>

namespace Vessik::Testing {

class LoopbackServer {
 public:
  LoopbackServer() : port(server.bind_to_any_port("127.0.0.1")) {}
  ~LoopbackServer() { Stop(); }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  httplib::Server& Routes() { return server; }
  // Starts answering; returns once the accept loop runs, so Stop always ends it.
  void Start() {
    listening = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  void Stop() {
    server.stop();
    if (listening.joinable()) listening.join();
  }

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

 private:
  httplib::Server server;
  int port;
  std::thread listening;
};

}  // namespace Vessik::Testing
