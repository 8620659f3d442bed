#pragma once
// One text GET and, once it is done, its outcome. A request succeeds when the
// transfer ends without an error and the reply's status is 2xx; anything else
// (no connection, a timeout, a refused protocol, another status, a reply over
// the size limit) is a failure with a reason in `error`.
#include <string>

namespace Vessik::Engine::Net {

struct TextRequest {
  std::string url;
  bool done = false;
  bool succeeded = false;
  long status = 0;    // the reply's HTTP status; 0 when none came
  std::string text;   // the reply's body as received
  std::string error;  // empty on success
};

}  // namespace Vessik::Engine::Net
