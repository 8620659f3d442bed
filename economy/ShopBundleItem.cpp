/*
 * Fills a bundle card from one product and carries a press through to the purchase and its
 * aftermath. The product is kept first because the fill helpers read the kept copy, not the
 * argument. Buying hands Remove to the Purchaser as the success action, while the base's countdown
 * calls TimeUp to begin a timed offer again.
 */
#include "economy/ShopBundleItem.h"

#include <string>

#include "economy/Purchaser.h"
#include "platform/engine/SceneObject.h"
#include "social/PlayerProfileManager.h"
#include "ui/LeftButtonsController.h"
#include "economy/ShopPicture.h"
#include "platform/engine/Log.h"

namespace Vessik::Economy {

using Enums::RewardType;

void ShopBundleItem::SetProductData(const IAP::ProductData& product, Action, Action hideShopPopup) {
  Keep(product, std::move(hideShopPopup));
  FillLine(goldText, goldArea, RewardType::Gold);
  FillLine(hintText, hintArea, RewardType::Hint);
  FillLine(freezeTimeText, freezeTimeArea, RewardType::FreezeTime);
  FillLine(magnetText, magnetArea, RewardType::Magnet);
  FillLine(extraTimeText, extraTimeArea, RewardType::ExtraTime);
  FillUnlimitedLives();
  FillLimitedTime();
  FillOutsideContent();
  const IAP::BundleImageData* picture = bundleImageList ? bundleImageList->Find(product.productID) : nullptr;
  if (icon && picture) icon->sprite = ShopPicture(picture->bundleImage);
  // Must come after FillLimitedTime, which sets the duration tested here and records the start
  // that the first tick reads.
  StartCountdownWhenTimed();
  FillPrice(nullptr);  // the plain card checks no connectivity
}

void ShopBundleItem::FillLine(const Engine::ObjectRef<Engine::Widgets::Text>& text,
                              const Engine::ObjectRef<Engine::SceneObject>& area, RewardType type) {
  if (!text) return;
  const IAP::Reward* reward = _productData.FirstRewardOf(type);
  // The empty text doubles as the sign to hide the area. A reward of 3 shows "3", a missing one
  // hides the line, and a listed reward of 0 still shows "0".
  text->text = reward ? std::to_string(reward->amount) : "";
  if (area) area->SetActive(!text->text.empty());
}

void ShopBundleItem::Purchase() {
  // With the offer column's debug switch on, an offer counts as bought at once, without the store.
  auto* column = UI::LeftButtonsController::Instance();
  if (IsOneTimeOffer() && column && column->DebugButtonsSwitch) {
    Remove();
    return;
  }
  auto* purchaser = IAP::Purchaser::Instance();
  if (!purchaser) {
    Engine::Log::Warning("No Purchaser: the bundle {} is not bought", _productData.productID);
    return;
  }
  // The card is passed as owner because the action captures it: if the card is gone when the
  // purchase completes, Remove does not run.
  purchaser->BuyProduct(_productData.productID, [this] { Remove(); }, this);
}

bool ShopBundleItem::IsOneTimeOffer() const {
  return _productData.pType == Enums::ProductType::SpecialOffer || _productData.pType == Enums::ProductType::DiamondOffer;
}

void ShopBundleItem::Remove() {
  // Runs for every product type, before the one-time test; an ordinary bundle then returns with
  // its card in place.
  if (_hideShopPopup) _hideShopPopup();
  if (!IsOneTimeOffer()) return;
  // A one-time offer bought here is bought for good: its flag, its menu button and its card go.
  if (auto* column = UI::LeftButtonsController::Instance()) {
    column->RemoveButtonWithType(_productData.pType);
  } else {
    if (_productData.pType == Enums::ProductType::SpecialOffer) PlayerData::PlayerProfileManager::SetBuySpecial(true);
    if (_productData.pType == Enums::ProductType::DiamondOffer) PlayerData::PlayerProfileManager::SetBuyDiamond(true);
    PlayerData::PlayerProfileManager::SaveLeaderboardData();
  }
  // Comes last, since the steps above still read the card's product.
  Engine::Destroy(Owner());
}

void ShopBundleItem::ResetRemainingTime() {
  if (!bundleLimitedTimeData) return;
  // The old record has to go first: a start is recorded only for a product that has none, so
  // adding alone would leave the expired start in force.
  bundleLimitedTimeData->RemoveBundle(_productData);
  bundleLimitedTimeData->AddNewBundle(_productData);
}

bool ShopBundleItem::TimeUp() {
  ResetRemainingTime();
  // True keeps the countdown task alive, so the restarted offer goes on ticking on the same card.
  return true;
}

}  // namespace Vessik::Economy
