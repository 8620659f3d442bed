#pragma once
// The card of a bundle, special offer or diamond offer: a line for each of
// gold, the four power-ups and unlimited lives that the product gives (the
// first reward of each type), its picture from the image list, its price.
// A press buys the product; once bought the shop popup closes and the card
// stays. When its time runs out the offer starts again from now with its
// full duration.
#include "economy/BundleImageList.h"
#include "economy/ShopBundleItemBase.h"

namespace Vessik::Economy {

class ShopBundleItem : public ShopBundleItemBase {
 public:
  void SetProductData(const IAP::ProductData& product, Action checkInternetAction, Action hideShopPopup) override;
  void Purchase() override;

  Enums::ProductType type() const { return _productData.pType; }
  // The success action of a purchase: closes the shop popup; a one-time
  // offer is bought for good (its flag set, its button and card gone).
  void Remove();
  // Starts the offer again from now.
  void ResetRemainingTime();

  Engine::ObjectRef<Engine::Widgets::Image> icon;
  Engine::ObjectRef<Engine::Widgets::Text> goldText;  // each line optional, with its area
  Engine::ObjectRef<Engine::SceneObject> goldArea;
  Engine::ObjectRef<Engine::Widgets::Text> hintText;
  Engine::ObjectRef<Engine::SceneObject> hintArea;
  Engine::ObjectRef<Engine::Widgets::Text> freezeTimeText;
  Engine::ObjectRef<Engine::SceneObject> freezeTimeArea;
  Engine::ObjectRef<Engine::Widgets::Text> magnetText;
  Engine::ObjectRef<Engine::SceneObject> magnetArea;
  Engine::ObjectRef<Engine::Widgets::Text> extraTimeText;
  Engine::ObjectRef<Engine::SceneObject> extraTimeArea;
  Engine::ObjectRef<IAP::BundleImageList> bundleImageList;

 protected:
  bool TimeUp() override;

 private:
  bool IsOneTimeOffer() const;  // a special or diamond offer
  void FillLine(const Engine::ObjectRef<Engine::Widgets::Text>& text, const Engine::ObjectRef<Engine::SceneObject>& area,
                Enums::RewardType type);
};

}  // namespace Vessik::Economy
