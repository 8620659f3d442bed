/*
 * Checks how decoding the shop's products puts an icon on a gold reward, using an icon list with
 * value ranges that the shop refers to by name.
 */
#include "economy/GoldIconList.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "economy/ShopData.h"
#include "support/TestGame.h"

namespace Vessik::IAP {
namespace {

TEST(GoldIconListTest, TheFirstGoldRewardGetsTheIconOfItsRangeAndAnAmountNoRangeHoldsGetsNone) {
  Testing::TestGame harness;
  auto& assets = harness.game().Assets();
  // The ranges overlap from 50 to 99, so the order of the list decides there: 60 fits both entries
  // and gets "coin". 9000 lies above both.
  assets.Add<GoldIconList>("GoldIconList", {{"goldIconList", nlohmann::json::array({{{"minValue", 1}, {"maxValue", 99}, {"icon", "coin"}},
                                                                                    {{"minValue", 50}, {"maxValue", 500}, {"icon", "pile"}}})}});
  // Builds a bundle with two gold rewards, so the test can tell the first one from those after it.
  auto product = [](const std::string& id, int first, int second) {
    return nlohmann::json{{"title", id}, {"productID", id}, {"productType", "Bundle"},
                          {"rewards", {{{"rewardType", "Gold"}, {"amount", first}}, {{"rewardType", "Gold"}, {"amount", second}}}}};
  };
  auto& shop = assets.Add<ShopData>(
      "ShopData", {{"goldIconList", "GoldIconList"},
                   {"productDataJson", {{"productDatas", {product("small", 60, 5), product("huge", 9000, 5)}}}}});
  shop.Init();
  ASSERT_TRUE(shop.isLoadedProductData) << "an amount without an icon does not stop the decode";
  EXPECT_EQ(shop.FindProduct("small")->rewards[0].image, "coin") << "the first range holding 60";
  EXPECT_EQ(shop.FindProduct("small")->rewards[1].image, "") << "only the first gold reward";
  EXPECT_EQ(shop.FindProduct("huge")->rewards[0].image, "");
}

}  // namespace
}  // namespace Vessik::IAP
