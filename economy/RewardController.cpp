/*
 * Looks a bought store id up in the catalogue, applies each of its rewards to the asset that holds
 * it, then presents the result. The lookup comes first, so a false return means that nothing has
 * changed. The assets are updated before the popup or the coin flight starts, which makes both
 * display only.
 */
#include "economy/RewardController.h"

#include <algorithm>

#include "economy/Chest.h"
#include "economy/NoAds.h"
#include "economy/PowerUp.h"
#include "economy/Resource.h"
#include "economy/UnlimitedLives.h"
#include "platform/engine/Log.h"
#include "ui/PopupManager.h"
#include "ui/PurchasedProductData.h"
#include "ui/UIAnimation.h"

namespace Vessik::IAP {

using Enums::RewardType;

bool RewardController::GiveReward(const std::string& storeId) {
  const ProductData* listed = shopData ? shopData->FindProduct(storeId) : nullptr;
  if (!listed) return false;
  ProductData product = *listed;
  if (product.pType == Enums::ProductType::PiggyBank && piggyBank) {
    auto firstGold = std::find_if(product.rewards.begin(), product.rewards.end(),
                                  [](const Reward& r) { return r.rType == RewardType::Gold; });
    // Reads the balance before the next line empties the bank. With 340 in the bank, the first
    // gold reward becomes 340, whatever amount the catalogue lists.
    if (firstGold != product.rewards.end()) firstGold->amount = piggyBank->Amount();
    piggyBank->SetAmount(0);
  }
  // Copied after the piggy-bank substitution, so it carries the amounts really granted.
  rewards = product.rewards;
  std::int32_t coins = 0;
  for (const auto& reward : rewards) {
    switch (reward.rType) {
      case RewardType::Gold:
        // The sum is formed in 64 bits, since a 32-bit one could overflow before SetAmount clamps
        // it: 2147483600 + 100 is handed over as 2147483647.
        gold->SetAmount(static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{gold->Amount()} + reward.amount, INT32_MAX)));
        coins = std::min(reward.amount, MostCoinsFlown);
        Engine::Log::Info("Give gold successfully");
        break;
      case RewardType::Hint:
      case RewardType::PowerUps:  // the purchased-rewards popup shows these as hints
        AddPowerUps(*hint, reward.amount);
        Engine::Log::Info("Give hint successfully");
        break;
      case RewardType::FreezeTime:
        AddPowerUps(*freezeTime, reward.amount);
        Engine::Log::Info("Give freeze time successfully");
        break;
      case RewardType::Magnet:
        AddPowerUps(*magnet, reward.amount);
        Engine::Log::Info("Give magnet successfully");
        break;
      case RewardType::ExtraTime:
        AddPowerUps(*extraTime, reward.amount);
        Engine::Log::Info("Give extra time successfully");
        break;
      case RewardType::UnlimitedLives:
        // The reward counts hours and the asset takes seconds, so 2 becomes 7200.
        unlimitedLives->AddUnlimitedLives(reward.amount * SecondsPerHour);
        Engine::Log::Info("Give unlimited lives successfully");
        break;
      case RewardType::NoAds:
        noAds->SetIsPurchasedNoAds(true);
        Engine::Log::Info("Give no ads successfully");
        break;
    }
  }
  if (purchasedProductData) purchasedProductData->SetProductData(product);
  auto* popups = UI::PopupManager::Instance();
  // With several rewards but no popup or manager, the grant still stands and no coins fly, because
  // the other branch takes single rewards only.
  if (rewards.size() > 1 && rewardPopup && popups) {
    popups->Show(rewardPopup.Get(), [this, coins] { FlyCoins(coins); }, nullptr, RewardPopupSortingOrder);
  } else if (rewards.size() == 1 && coins >= FewestCoinsFlownAlone) {
    FlyCoins(coins);
  }
  return true;
}

void RewardController::AddPowerUps(Economy::PowerUp& powerUp, std::int32_t amount) {
  // Widened before adding, so the sum itself cannot overflow.
  powerUp.SetCount(std::int64_t{powerUp.Count()} + amount);
}

void RewardController::FlyCoins(std::int32_t coins) const {
  if (auto* flights = UI::Animations::UIAnimation::Instance()) flights->Init(coins);
}

}  // namespace Vessik::IAP
