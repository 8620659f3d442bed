#pragma once
// A gold pack's card: the pack's gold and icon, its price on the buy
// button. A press buys the pack, then checks connectivity; the shop popup
// closes once the purchase completes (a failed one leaves it open).
#include "economy/IShopItem.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ButtonWithJumpAnimation.h"

namespace Vessik::Economy {

class ShopGoldItem : public Engine::Component, public IShopItem {
 public:
  void SetProductData(const IAP::ProductData& product, Action checkInternetAction, Action hideShopPopup) override;
  void Purchase() override;
  const IAP::ProductData& ProductData() const { return _productData; }

  Engine::ObjectRef<UI::ButtonWithJumpAnimation> priceButton;
  Engine::ObjectRef<Engine::Widgets::Text> priceText;
  Engine::ObjectRef<Engine::Widgets::Text> goldText;   // optional
  Engine::ObjectRef<Engine::Widgets::Image> goldIcon;  // optional

 private:
  IAP::ProductData _productData;
  Action _hideShopPopup;
};

}  // namespace Vessik::Economy
