/*
 * Two paths meet in productData: the coroutine started on waking fills it once the catalogue is
 * loaded, and a purchase needs it. Show reads only the bank, so the popup can open before the
 * catalogue arrives, but BuyPiggyBank does nothing until then.
 */
#include "ui/PiggyBankManager.h"

#include <algorithm>
#include <string>

#include "economy/Purchaser.h"
#include "ui/PopupManager.h"
#include "ui/PopupSortingOrder.h"

namespace Vessik::UI {

void PiggyBankManager::OnWake() { StartTask(WaitForCatalogue()); }

Engine::Coroutine PiggyBankManager::WaitForCatalogue() {
  co_await Engine::Until{[this] { return shopData && shopData->isLoadedProductData; }};
  const auto& products = shopData->ProductDatas();
  auto piggy = std::find_if(products.begin(), products.end(),
                            [](const IAP::ProductData& p) { return p.pType == Enums::ProductType::PiggyBank; });
  if (piggy == products.end()) co_return;
  productData = *piggy;
  SetPriceText();
}

void PiggyBankManager::OnStart() {
  if (buyButton) buyButton->OnClick().AddListener(*this, [this] { BuyPiggyBank(); });
}

void PiggyBankManager::SetPriceText() {
  if (priceText && productData) priceText->text = productData->price;
}

void PiggyBankManager::Show() {
  if (!piggyBank) return;
  std::int32_t amount = piggyBank->Amount(), target = piggyBank->Target();
  if (mainGoldText) mainGoldText->text = std::to_string(amount);
  if (progressText) progressText->text = std::to_string(amount) + "/" + std::to_string(target);
  // A target of zero or less counts as full, which avoids dividing by zero; 300 of 1200 fills
  // 0.25.
  if (progressImage) progressImage->SetFillAmount(target > 0 ? static_cast<float>(amount) / static_cast<float>(target) : 1.0f);
  bool enough = amount >= MinimumToBuy;
  if (minCostInfoText) {
    minCostInfoText->SetActive(!enough);
    if (auto* message = minCostInfoText->FindInChildren<Engine::Widgets::Text>(true)) {
      message->text = "You need at least " + std::to_string(std::int64_t{target} - amount) + " gold!";
    }
  }
  if (buyButton) buyButton->SetInteractable(enough);
  // Opened last, so the texts, fill and button state are already set when the popup appears.
  if (auto* popups = PopupManager::Instance()) popups->Show(piggyBankPopup.Get(), {}, {}, PopupSortingOrder::Default);
}

void PiggyBankManager::BuyPiggyBank() {
  auto* purchaser = IAP::Purchaser::Instance();
  // The check for an empty reward list must come before front(), which is undefined on an empty
  // vector.
  if (!productData || productData->rewards.empty() || !purchaser || !piggyBank) return;
  // Written before the hand-over below, so the purchased-rewards data receives the saved gold.
  // Only this component's copy changes, not the catalogue.
  productData->rewards.front().amount = piggyBank->Amount();
  if (purchasedProductData) purchasedProductData->SetProductData(*productData);
  // The success action runs before the grant, so it leaves the bank to the
  // grant, which pays what the bank holds and then empties it.
  Engine::ObjectRef<Popup> key = piggyBankPopup;
  // The key is captured by value and the popup manager is looked up when the action runs, so the
  // action does not depend on this component still existing.
  purchaser->BuyProduct(purchaser->piggy_bank(), [key] {
    if (auto* popups = PopupManager::Instance()) popups->Hide(key.Get());
  });
}

}  // namespace Vessik::UI
