#pragma once
// The application's facts as the desktop sandbox authors them, one asset
// per edition (an edition's file overrides the common one).
#include <string>

#include "platform/engine/DataAsset.h"

namespace Vessik::Engine::Services {

class AppInfo : public DataAsset {
 public:
  static constexpr const char* AssetName = "AppInfo";

  void ReadFields(AssetFields& fields) override {
    fields("displayName", displayName)("identifier", identifier)("version", version);
  }

  std::string displayName;
  std::string identifier;
  std::string version;
};

}  // namespace Vessik::Engine::Services
