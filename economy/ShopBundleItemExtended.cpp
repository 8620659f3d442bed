/*
 * Fills the card in a set sequence: the product and popup action go to Keep first, then come the
 * reward cells, the texts, the countdown and the price. Purchase reads _productData and
 * _hideShopPopup, so SetProductData has to come before a press.
 */
#include "economy/ShopBundleItemExtended.h"

#include "economy/Purchaser.h"
#include "foundation/Converter.h"
#include "platform/engine/Log.h"

namespace Vessik::Economy {

void ShopBundleItemExtended::SetProductData(const IAP::ProductData& product, Action checkInternetAction,
                                            Action hideShopPopup) {
  Keep(product, std::move(hideShopPopup));
  if (HorizontalRewardItem && HorizontalArea) {
    for (const auto& reward : product.rewards) {
      auto cell = Engine::Instantiate(*HorizontalRewardItem, HorizontalArea.Get());
      if (!cell) continue;
      // A copy of the template starts switched off like the template itself, so it is switched on
      // here.
      cell->Owner().SetActive(true);
      cell->SetCardData(reward);
    }
  }
  FillUnlimitedLives();
  // Writes the whole duration, not the time left, and touches limitedTimeText only when
  // FillLimitedTime returns true.
  if (FillLimitedTime()) limitedTimeText->text = Core::Converter::SecondToFormattedDate(product.duration, true);
  FillOutsideContent();
  StartCountdownWhenTimed();
  FillPrice(std::move(checkInternetAction));
}

void ShopBundleItemExtended::Purchase() {
  auto* purchaser = IAP::Purchaser::Instance();
  if (!purchaser) {
    Engine::Log::Warning("No Purchaser: the bundle {} is not bought", _productData.productID);
    return;
  }
  purchaser->BuyProduct(_productData.productID, _hideShopPopup, this);
}

bool ShopBundleItemExtended::TimeUp() {
  Engine::Destroy(Owner());
  return false;
}

}  // namespace Vessik::Economy
