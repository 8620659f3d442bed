#pragma once
// Finds where the player is from the public IP address and stores the city,
// the country's name and its code in the board's stored data.
//
// SetCountry asks the address echo, then the geolocation service at its base
// + the address + "/json/". The echo's reply (at most MaximumEchoBytes) must
// be an IPv4 or IPv6 address once trimmed, and the geolocation address is
// rebuilt from it (IPv6 in brackets); the geolocation reply (at most
// MaximumLocationBytes) is checked whole (LocationReply). Any failure ends
// the lookup with a warning and nothing set, raised or saved; a setting that
// is no https address is an error naming it; empty settings ask nothing.
#include <cstddef>

#include "foundation/Singleton.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/ObjectRef.h"
#include "social/LeaderboardStoredDatas.h"
#include "social/LocationLookupSettings.h"

namespace Vessik::LeaderBoard {

class LocationHelper : public Core::Singleton<LocationHelper> {
 public:
  static constexpr std::size_t MaximumEchoBytes = 64;
  static constexpr std::size_t MaximumLocationBytes = 16 * 1024;

  // A resumable task: callers start it (or await it) and wait for it to end.
  Engine::Coroutine SetCountry();

  Engine::ObjectRef<LeaderboardStoredDatas> leaderboardStoredDatas;  // authored
  Engine::ObjectRef<LocationLookupSettings> settings;                // authored

 private:
  // Holds only data assets, which outlive any task: it may run on after this helper is gone.
  static Engine::Coroutine Lookup(Engine::ObjectRef<LeaderboardStoredDatas> stored,
                                  Engine::ObjectRef<LocationLookupSettings> addresses);
};

}  // namespace Vessik::LeaderBoard
