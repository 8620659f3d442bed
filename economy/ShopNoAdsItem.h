#pragma once
// The no-ads card: the product's title and text, its price on the buy
// button. A press buys it, then checks connectivity; once bought the shop
// popup closes and the card goes.
#include "economy/IShopItem.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ButtonWithJumpAnimation.h"

namespace Vessik::Economy {

class ShopNoAdsItem : public Engine::Component, public IShopItem {
 public:
  void SetProductData(const IAP::ProductData& product, Action checkInternetAction, Action hideShopPopup) override;
  void Purchase() override;
  // Closes the shop popup and removes the card.
  void Remove();
  const IAP::ProductData& ProductData() const { return _productData; }

  Engine::ObjectRef<Engine::Widgets::Text> title;  // optional
  Engine::ObjectRef<UI::ButtonWithJumpAnimation> priceButton;
  Engine::ObjectRef<Engine::Widgets::Text> priceText;
  Engine::ObjectRef<Engine::Widgets::Text> ContentText;  // keeps its authored text for an empty insideCardContent
  Engine::ObjectRef<Engine::Widgets::Image> ContentImage;

 private:
  IAP::ProductData _productData;
  Action _hideShopPopup;
};

}  // namespace Vessik::Economy
