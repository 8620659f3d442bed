/*
 * Turns one reward into a cell's icon and amount text, falling back step by step where the reward
 * or the list gives nothing.
 */
#include "economy/ShopBundleRewardController.h"

#include <string>

#include "economy/ShopPicture.h"
#include "platform/engine/Log.h"

namespace Vessik::Economy {

void ShopBundleRewardController::SetCardData(const IAP::Reward& reward) {
  _reward = reward;
  if (!reward.image.empty()) Engine::Log::Info("Test reward image " + reward.image);
  const IAP::BundleRewardData* look = bundleRewardList ? bundleRewardList->Find(reward.rType) : nullptr;
  if (icon) {
    if (!reward.image.empty()) {
      icon->sprite = ShopPicture(reward.image);
    } else if (look) {
      icon->sprite = ShopPicture(look->icon);
    }
  }
  if (contentText) {
    // With a suffix of " h", an amount of 3 reads "3 h"; without an entry for the type it reads
    // "3".
    contentText->text = reward.amount == 0 ? "" : std::to_string(reward.amount) + (look ? look->amountSuffix : "");
  }
}

}  // namespace Vessik::Economy
