#pragma once
// The two services the location lookup asks. The game has no lookup service
// of its own, so both ship empty and nothing is asked. Each must be an https
// address (plain http only to this machine).
#include <string>

#include "platform/engine/DataAsset.h"

namespace Vessik::LeaderBoard {

class LocationLookupSettings : public Engine::DataAsset {
 public:
  static constexpr const char* AssetName = "LocationLookupSettings";

  void ReadFields(Engine::AssetFields& fields) override {
    fields("ipEchoAddress", ipEchoAddress)("geolocationAddress", geolocationAddress);
  }

  std::string ipEchoAddress;       // answers with the caller's public IP address as plain text
  std::string geolocationAddress;  // base: base + IP + "/json/" answers with the location as JSON
};

}  // namespace Vessik::LeaderBoard
