/*
 * Teaches the asset database five asset types of the shop and requires one asset of each, under a
 * name equal to its type's. The shop builders look assets up by the same strings, so a rename has
 * to reach both calls here as well as those lookups.
 */
#include "scenes/ShopAssets.h"

#include "economy/BundleImageList.h"
#include "economy/BundleLimitedTimeData.h"
#include "economy/BundleRewardList.h"
#include "economy/GoldIconList.h"
#include "economy/ShopGoldAmounts.h"

namespace Vessik::Scenes {

void RegisterShopAssetTypes(Engine::AssetDatabase& database) {
  database.RegisterType<IAP::GoldIconList>("GoldIconList");
  database.RegisterType<IAP::BundleRewardList>("BundleRewardList");
  database.RegisterType<IAP::BundleImageList>("BundleImageList");
  database.RegisterType<IAP::BundleLimitedTimeData>("BundleLimitedTimeData");
  database.RegisterType<Economy::ShopGoldAmounts>("ShopGoldAmounts");
  database.Require<IAP::GoldIconList>("GoldIconList");
  database.Require<IAP::BundleRewardList>("BundleRewardList");
  database.Require<IAP::BundleImageList>("BundleImageList");
  database.Require<IAP::BundleLimitedTimeData>("BundleLimitedTimeData");
  database.Require<Economy::ShopGoldAmounts>("ShopGoldAmounts");
}

}  // namespace Vessik::Scenes
