#pragma once
// The host of the game's deep links. The game registers no link domain, so
// it ships empty.
#include <string>

#include "platform/engine/DataAsset.h"

namespace Vessik::Analytics {

class DeepLinkSettings : public Engine::DataAsset {
 public:
  static constexpr const char* AssetName = "DeepLinkSettings";

  void ReadFields(Engine::AssetFields& fields) override { fields("host", host); }

  std::string host;  // e.g. "links.example.org", no scheme
};

}  // namespace Vessik::Analytics
