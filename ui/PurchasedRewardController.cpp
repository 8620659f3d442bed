/*
 * Rebuilds the popup from the product asset on each change it announces, passing the product
 * through a local copy that the header and the cards both read.
 */
#include "ui/PurchasedRewardController.h"

#include "economy/ShopBundleRewardController.h"

namespace Vessik::UI {

void PurchasedRewardController::OnWake() {
  if (purchasedProductData) dataChanged = purchasedProductData->OnValueChanged.Subscribe(*this, [this] { SetPopupData(); });
}

void PurchasedRewardController::SetPopupData() {
  // Must run first, or the header and cards would show the previous product.
  SetProductData();
  SetHeader();
  CreateBundleRewards();
}

void PurchasedRewardController::SetProductData() {
  if (purchasedProductData) productData = purchasedProductData->productData;
}

void PurchasedRewardController::SetHeader() {
  if (header && productData) header->text = productData->title;
}

void PurchasedRewardController::CreateBundleRewards() {
  if (!rewardsArea || !horizontalRewardItem || !productData) return;
  // Clears the last purchase's cards; the template must not be a child of this area, or it would
  // go with them.
  for (auto* child : rewardsArea->Children()) Engine::Destroy(child->Owner());
  for (IAP::Reward reward : productData->rewards) {
    if (reward.rType == Enums::RewardType::PowerUps) {
      reward.rewardType = "Hint";
      reward.rType = Enums::RewardType::Hint;
    }
    Engine::SceneObject& cell = Engine::Instantiate(*horizontalRewardItem, rewardsArea.Get());
    cell.SetActive(true);
    if (auto* shown = cell.Get<Economy::ShopBundleRewardController>()) shown->SetCardData(reward);
  }
}

}  // namespace Vessik::UI
