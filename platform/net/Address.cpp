/*
 * Checks and normalises address text without any name lookup: one function rewrites IP literals
 * through the system's parser, the other judges a URL through libcurl's.
 */
#include "platform/net/Address.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <array>

namespace Vessik::Engine::Net {

std::optional<IpLiteral> ParseIpLiteral(std::string_view text) {
  std::string spelled(text);
  std::array<unsigned char, 16> binary{};
  std::array<char, INET6_ADDRSTRLEN> written{};
  for (int family : {AF_INET, AF_INET6}) {
    if (inet_pton(family, spelled.c_str(), binary.data()) != 1) continue;
    // Writing the parsed bytes back gives one spelling per address: 0:0:0:0:0:0:0:1 comes back as
    // ::1.
    if (!inet_ntop(family, binary.data(), written.data(), written.size())) return std::nullopt;
    return IpLiteral{written.data(), family == AF_INET6};
  }
  return std::nullopt;
}

std::string ServiceAddressProblem(const std::string& url) {
  CURLU* parsed = curl_url();
  char* scheme = nullptr;
  char* host = nullptr;
  std::string problem;
  // With flags 0 a URL without a scheme is refused, not guessed. A failure stops the chain and
  // leaves the later pointers null, which curl_free accepts.
  if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK ||
      curl_url_get(parsed, CURLUPART_HOST, &host, 0) != CURLUE_OK) {
    problem = "is not an address with a host";
  } else {
    std::string name = host;
    bool loopback = name == "localhost" || name == "[::1]" || name.starts_with("127.");
    std::string kind = scheme;
    if (kind != "https" && !(kind == "http" && loopback)) problem = "must be an https address";
  }
  curl_free(scheme);
  curl_free(host);
  curl_url_cleanup(parsed);
  return problem;
}

}  // namespace Vessik::Engine::Net
