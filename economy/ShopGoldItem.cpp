/*
 * Shows one gold pack and sends its purchase to the Purchaser. SetProductData stores the product
 * and popup action that Purchase uses later, and expects priceButton and priceText to be assigned.
 */
#include "economy/ShopGoldItem.h"

#include <string>

#include "economy/Purchaser.h"
#include "economy/ShopPicture.h"
#include "platform/engine/Log.h"

namespace Vessik::Economy {

void ShopGoldItem::SetProductData(const IAP::ProductData& product, Action checkInternetAction, Action hideShopPopup) {
  _productData = product;
  _hideShopPopup = std::move(hideShopPopup);
  // Without a gold reward the pointer is null: the amount is left blank, and the empty picture
  // name gives no sprite.
  const IAP::Reward* gold = product.FirstRewardOf(Enums::RewardType::Gold);
  if (goldText) goldText->text = gold ? std::to_string(gold->amount) : "";
  priceButton->OnClick().AddListener(*this, [this, check = std::move(checkInternetAction)] {
    Purchase();
    if (check) check();
  });
  priceText->text = product.price;
  if (goldIcon) goldIcon->sprite = ShopPicture(gold ? gold->image : "");
}

void ShopGoldItem::Purchase() {
  auto* purchaser = IAP::Purchaser::Instance();
  if (!purchaser) {
    Engine::Log::Warning("No Purchaser: the gold pack {} is not bought", _productData.productID);
    return;
  }
  purchaser->BuyProduct(_productData.productID, _hideShopPopup, &Owner());
}

}  // namespace Vessik::Economy
