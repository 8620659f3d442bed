#pragma once
// The web server whose reply headers tell the time: an http or https
// address. It ships empty, so no time is asked for.
#include <string>

#include "platform/engine/DataAsset.h"

namespace Vessik::Core {

class InternetTimeSettings : public Engine::DataAsset {
 public:
  static constexpr const char* AssetName = "InternetTimeSettings";

  void ReadFields(Engine::AssetFields& fields) override { fields("server", server); }

  std::string server;
};

}  // namespace Vessik::Core
