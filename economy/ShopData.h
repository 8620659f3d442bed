#pragma once
// The catalogue of everything bought for money: per product its store id,
// kind, rewards, card texts, offer duration and price text. The authored
// catalogue always wins: the stored copy is written but never read back, its
// presence only has the load decode the authored text at once (else Init
// does). A type name that is not a member of its enumeration is an error
// naming the product and the field; the decode stops and the catalogue stays
// undecoded. A product's first gold reward gets the icon of its amount. Payload: the catalogue text as one String.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Enums.h"
#include "foundation/StoredScriptableObject.h"
#include "platform/engine/ObjectRef.h"

namespace Vessik::IAP {

class GoldIconList;

struct Reward {
  std::string rewardType;
  Enums::RewardType rType = Enums::RewardType::Gold;
  std::int32_t amount = 0;
  std::string image;  // sprite name, set by the decode for a product's first gold reward; empty: none

  Enums::RewardType GetRewardType() const { return rType; }
};

struct ProductData {
  std::string title;
  std::string productID;  // the store id
  std::string productType;
  Enums::ProductType pType = Enums::ProductType::Gold;
  std::vector<Reward> rewards;
  std::string outsideCardContent;
  std::string insideCardContent;
  std::int32_t duration = 0;  // seconds of a limited-time offer
  std::int32_t reachLevel = 0;
  std::string price;  // shown on the buy button

  Enums::ProductType GetProductType() const { return pType; }
  // The first reward of `type`, or null.
  const Reward* FirstRewardOf(Enums::RewardType type) const {
    for (const auto& reward : rewards) {
      if (reward.rType == type) return &reward;
    }
    return nullptr;
  }
};

class ShopData : public Core::StoredScriptableObject {
 public:
  void ReadFields(Engine::AssetFields& fields) override;
  void OnEnabled() override;

  // Decodes the authored catalogue, then saves.
  void Init();
  // True once decoded; false when the last decode failed.
  bool DecodeProductData();
  const std::vector<ProductData>& ProductDatas() const { return productDatas; }
  // The decoded product of `storeId` (ordinal comparison), or null.
  const ProductData* FindProduct(const std::string& storeId) const;
  const std::string& ProductDataJson() const { return _productDataJson; }
  void SetProductDataJson(const std::string& text);
  // Logs the decoded catalogue encoded back into JSON.
  void CreateJsonFromProductData() const;

  bool isLoadedProductData = false;
  Engine::ObjectRef<GoldIconList> goldIconList;  // optional: without it no reward gets an icon

 private:
  void SaveText();

  std::vector<ProductData> productDatas;
  std::string _productDataJson;  // authored as the catalogue object "productDataJson"
};

}  // namespace Vessik::IAP
