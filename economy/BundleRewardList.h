#pragma once
// How a reward cell shows each reward type: its icon and the suffix after
// the amount ("x3", "3h"). The first entry of a type counts.
#include <string>
#include <vector>

#include "foundation/Enums.h"
#include "platform/engine/DataAsset.h"

namespace Vessik::IAP {

struct BundleRewardData {
  Enums::RewardType rewardType = Enums::RewardType::Gold;
  std::string icon;          // sprite name
  std::string amountSuffix;  // appended to the amount

  void ReadFields(Engine::AssetFields& fields) {
    std::string type;
    fields("rewardType", type)("icon", icon)("amountSuffix", amountSuffix);
    if (type.empty()) return;
    if (auto parsed = Enums::ParseRewardType(type)) {
      rewardType = *parsed;
    } else {
      fields.ReportBadValue("rewardType", "is \"" + type + "\", not a reward type");
    }
  }
};

class BundleRewardList : public Engine::DataAsset {
 public:
  void ReadFields(Engine::AssetFields& fields) override { fields("bundleRewardDataList", bundleRewardDataList); }

  // The first entry of `type`, or null.
  const BundleRewardData* Find(Enums::RewardType type) const {
    for (const auto& data : bundleRewardDataList) {
      if (data.rewardType == type) return &data;
    }
    return nullptr;
  }

  std::vector<BundleRewardData> bundleRewardDataList;
};

}  // namespace Vessik::IAP
