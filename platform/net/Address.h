#pragma once
// Checks on addresses that come from settings or from a peer, before any of
// them takes part in a request.
#include <optional>
#include <string>
#include <string_view>

namespace Vessik::Engine::Net {

struct IpLiteral {
  std::string text;  // the address in its standard written form
  bool isIpv6 = false;
};

// The IPv4 or IPv6 address `text` spells exactly (no port, no brackets, no
// zone), or none.
std::optional<IpLiteral> ParseIpLiteral(std::string_view text);

// Why `url` may not be asked for a service, or empty when it may: it must be
// an https address with a host, or plain http to this machine (localhost,
// 127.x.x.x, [::1]).
std::string ServiceAddressProblem(const std::string& url);

}  // namespace Vessik::Engine::Net
