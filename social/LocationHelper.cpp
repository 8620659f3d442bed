/*
 * Runs the location lookup as one task with two web requests, the second built from the first
 * one's answer. Each stage must succeed before the next starts, and the stored data is changed
 * only at the very end, so an early exit leaves it as it was. Both settings are checked before the
 * first request goes out.
 */
#include "social/LocationHelper.h"

#include <string>

#include "platform/engine/Log.h"
#include "platform/net/Address.h"
#include "platform/net/WebClient.h"
#include "social/LocationReply.h"

namespace Vessik::LeaderBoard {

namespace {
std::string Trimmed(const std::string& text) {
  const char* space = " \t\r\n";
  auto first = text.find_first_not_of(space);
  if (first == std::string::npos) return {};
  // For a space, "ab" and a line feed, first is 1 and the last kept index is 2, so the length is 2
  // - 1 + 1 = 2.
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}
}  // namespace

// Passing the references by value puts copies in the task's frame, so Lookup does not read this
// object.
Engine::Coroutine LocationHelper::SetCountry() { return Lookup(leaderboardStoredDatas, settings); }

Engine::Coroutine LocationHelper::Lookup(Engine::ObjectRef<LeaderboardStoredDatas> stored,
                                         Engine::ObjectRef<LocationLookupSettings> addresses) {
  if (!stored || !addresses || addresses->ipEchoAddress.empty() || addresses->geolocationAddress.empty()) {
    Engine::Log::Info("The location lookup is off: no lookup addresses are set");
    co_return;
  }
  for (auto [setting, address] : {std::pair{"ipEchoAddress", addresses->ipEchoAddress},
                                  std::pair{"geolocationAddress", addresses->geolocationAddress}}) {
    std::string problem = Engine::Net::ServiceAddressProblem(address);
    if (!problem.empty()) {
      Engine::Log::Error("The location lookup is off: the setting {0} of {1} {2}", setting,
                         LocationLookupSettings::AssetName, problem);
      co_return;
    }
  }
  auto& client = Engine::Net::WebClient::Current();
  auto echo = client.Get(addresses->ipEchoAddress, MaximumEchoBytes);
  // The frame keeps the request; the condition holds a plain pointer, since
  // this compiler destroys a wait's temporary condition twice when its
  // capture has a destructor.
  const Engine::Net::TextRequest* echoState = echo.get();
  co_await Engine::Until{[echoState] { return echoState->done; }};
  if (!echo->succeeded) {
    Engine::Log::Warning("The location lookup stops: the address echo failed ({0})", echo->error);
    co_return;
  }
  auto ip = Engine::Net::ParseIpLiteral(Trimmed(echo->text));
  if (!ip) {
    Engine::Log::Warning("The location lookup stops: the address echo did not answer with an IP address");
    co_return;
  }
  // An IPv6 address contains colons, which a URL would otherwise read as the start of a port.
  std::string host = ip->isIpv6 ? "[" + ip->text + "]" : ip->text;
  // The parts are joined as they are, so the base address must bring its own final slash.
  auto location = client.Get(addresses->geolocationAddress + host + "/json/", MaximumLocationBytes);
  const Engine::Net::TextRequest* locationState = location.get();
  co_await Engine::Until{[locationState] { return locationState->done; }};
  if (!location->succeeded) {
    Engine::Log::Warning("The location lookup stops: the geolocation service failed ({0})", location->error);
    co_return;
  }
  std::string problem;
  auto reply = LocationReply::CreateFromJSON(location->text, problem);
  if (!reply) {
    Engine::Log::Warning("The location lookup stops: the geolocation reply is refused ({0})", problem);
    co_return;
  }
  // Tested again because two waits have passed since the first test.
  if (!stored) co_return;
  stored->SetCity(reply->city);
  // This raises OnCountryChanged at once, before the new code is stored and before the save, so a
  // handler sees the new city and country but the previous code.
  stored->SetCountry(reply->country_name);
  stored->SetCountryCode(reply->country_code);
  stored->SaveData();
  Engine::Log::Info("City: {0}", stored->City());
  Engine::Log::Info("Country: {0}", stored->Country());
  Engine::Log::Info("Country code: {0}", stored->CountryCode());
}

}  // namespace Vessik::LeaderBoard
