/*
 * Fills the no-ads card and buys its product. Unlike a plain popup close, the completion action
 * given to the Purchaser is Remove, which also takes the card away.
 */
#include "economy/ShopNoAdsItem.h"

#include "economy/Purchaser.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

namespace Vessik::Economy {

void ShopNoAdsItem::SetProductData(const IAP::ProductData& product, Action checkInternetAction, Action hideShopPopup) {
  _productData = product;
  _hideShopPopup = std::move(hideShopPopup);
  if (title) title->text = product.title;
  if (ContentText && !product.insideCardContent.empty()) ContentText->text = product.insideCardContent;
  priceButton->OnClick().AddListener(*this, [this, check = std::move(checkInternetAction)] {
    Purchase();
    if (check) check();
  });
  priceText->text = product.price;
}

void ShopNoAdsItem::Purchase() {
  auto* purchaser = IAP::Purchaser::Instance();
  if (!purchaser) {
    Engine::Log::Warning("No Purchaser: no-ads is not bought");
    return;
  }
  // The card is passed along with the callback, which captures a bare this.
  purchaser->BuyProduct(_productData.productID, [this] { Remove(); }, this);
}

void ShopNoAdsItem::Remove() {
  // The popup action is a member of this card, so it runs before the card's object is destroyed.
  if (_hideShopPopup) _hideShopPopup();
  Engine::Destroy(Owner());
}

}  // namespace Vessik::Economy
