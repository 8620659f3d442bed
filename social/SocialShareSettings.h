#pragma once
// What the invite button shares and pays, authored: a subject and a text per
// edition, the prize in gold, and the store's web address for app pages
// (the link is that address, StorePagePath and the application identifier).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/DataAsset.h"
#include "social/SocialShareData.h"

namespace Vessik::Social {

class SocialShareSettings : public Engine::DataAsset {
 public:
  static constexpr const char* AssetName = "SocialShareSettings";

  void ReadFields(Engine::AssetFields& fields) override {
    fields("socialShareDataList", socialShareDataList)("prizeAmount", prizeAmount)("storeAddress", storeAddress);
  }

  std::vector<SocialShareData> socialShareDataList;
  std::int32_t prizeAmount = 0;
  std::string storeAddress;
};

}  // namespace Vessik::Social
