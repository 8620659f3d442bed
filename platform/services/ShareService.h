#pragma once
// The platform's share sheet: the player picks where a subject, a text and a
// link go. It reports nothing back, so the game does not wait for it. The
// running game's service is the installed module (a test may install its
// own), else the sandbox, made on first use.
#include <string>

namespace Vessik::Engine::Services {

struct ShareContent {
  std::string subject;
  std::string text;
  std::string link;
  bool operator==(const ShareContent&) const = default;
};

class ShareService {
 public:
  virtual ~ShareService() = default;

  virtual void Share(const ShareContent& content) = 0;

  static ShareService& Current();
};

}  // namespace Vessik::Engine::Services
