#pragma once
// One text GET and, once it is done, its outcome. A request succeeds when the
// transfer ends without an error and the reply's status is 2xx; anything else
// (no connection, a timeout, a refused protocol, another status, a reply over
// the size limit) is a failure with a reason in `error` and its kind:
// - Connection: no answer came (refused, unreachable, no such host, timed out);
// - Protocol: an answer came but was refused (a scheme or certificate that
//   fails, a broken reply, a status other than 2xx);
// - Data: the reply's body could not be taken (over the size limit).
#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vessik::Engine::Net {

enum class RequestError { None, Connection, Protocol, Data };

struct TextRequest {
  std::string url;
  bool done = false;
  bool succeeded = false;
  long status = 0;    // the reply's HTTP status; 0 when none came
  std::string text;   // the reply's body as received
  std::string error;  // empty on success
  RequestError errorKind = RequestError::None;
  std::vector<std::pair<std::string, std::string>> headers;  // the final reply's, as sent; none on a failure

  // The first header of that name, whatever its letter case.
  std::optional<std::string> Header(std::string_view name) const {
    auto same = [](std::string_view a, std::string_view b) {
      return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(static_cast<unsigned char>(x)) ==
                                                                  std::tolower(static_cast<unsigned char>(y)); });
    };
    for (const auto& [key, value] : headers) {
      if (same(key, name)) return value;
    }
    return std::nullopt;
  }
};

}  // namespace Vessik::Engine::Net
