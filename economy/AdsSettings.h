#pragma once
// The authored settings of the ad facade: the service key, the ad units of
// each platform, whether banners are used at all, and the address the
// connectivity wait probes. Requests use the Android units; the Apple ones
// are kept but never read.
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/DataAsset.h"

namespace Vessik::Ads {

struct Keys {
  std::string rvKey;      // rewarded ad unit
  std::string interKey;   // interstitial ad unit
  std::string bannerKey;  // banner ad unit
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Keys, rvKey, interKey, bannerKey)

class AdsSettings : public Engine::DataAsset {
 public:
  void ReadFields(Engine::AssetFields& fields) override {
    fields("sdkKey", sdkKey)("androidKeys", androidKeys)("iosKeys", iosKeys)("bannerIsActive", bannerIsActive)(
        "connectivityProbeAddress", connectivityProbeAddress);
  }

  std::string sdkKey;
  Keys androidKeys;
  Keys iosKeys;
  bool bannerIsActive = true;
  std::string connectivityProbeAddress;  // a plain public web page; only whether it answers counts
};

}  // namespace Vessik::Ads
