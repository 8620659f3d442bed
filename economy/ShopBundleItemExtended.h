#pragma once
// The extended bundle card: one reward cell per reward of the product, in
// catalogue order, and the offer's full length written under its timer. A
// press buys the product, then checks connectivity; once bought the shop
// popup closes. When its time runs out the card goes (its start stays
// recorded, so the offer does not come back).
#include "economy/ShopBundleItemBase.h"
#include "economy/ShopBundleRewardController.h"
#include "platform/ui/RectTransform.h"

namespace Vessik::Economy {

class ShopBundleItemExtended : public ShopBundleItemBase {
 public:
  void SetProductData(const IAP::ProductData& product, Action checkInternetAction, Action hideShopPopup) override;
  void Purchase() override;

  Engine::ObjectRef<Engine::Widgets::RectTransform> HorizontalArea;  // the cells' parent
  Engine::ObjectRef<ShopBundleRewardController> HorizontalRewardItem;  // template of one cell, resting switched off

 protected:
  bool TimeUp() override;
};

}  // namespace Vessik::Economy
