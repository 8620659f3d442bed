#pragma once
// The pictures of the bundles and offers: each entry names the store ids it
// stands for, the picture of their cards and popup, and the icon of their
// menu button. The first entry naming a product counts.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/DataAsset.h"

namespace Vessik::IAP {

struct BundleImageData {
  std::vector<std::string> productIds;
  std::string bundleImage;     // sprite name
  std::string bundleMenuIcon;  // sprite name

  void ReadFields(Engine::AssetFields& fields) {
    fields("productIds", productIds)("bundleImage", bundleImage)("bundleMenuIcon", bundleMenuIcon);
  }
};

class BundleImageList : public Engine::DataAsset {
 public:
  void ReadFields(Engine::AssetFields& fields) override { fields("bundleImageDatas", bundleImageDatas); }

  // The first entry naming `productId`, or null.
  const BundleImageData* Find(const std::string& productId) const {
    for (const auto& data : bundleImageDatas) {
      if (std::find(data.productIds.begin(), data.productIds.end(), productId) != data.productIds.end()) return &data;
    }
    return nullptr;
  }

  std::vector<BundleImageData> bundleImageDatas;
};

}  // namespace Vessik::IAP
