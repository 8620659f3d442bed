/*
 * Hides the area, then lets a coroutine wait for the catalogue and decide whether to show it. The
 * product found there is kept because BuyNoAds needs its identifier.
 */
#include "ui/NoAdsButtonController.h"

#include <algorithm>

#include "economy/Purchaser.h"
#include "foundation/analytics/EventSender.h"

namespace Vessik::UI {

void NoAdsButtonController::OnWake() {
  if (noAdArea) noAdArea->SetActive(false);
  StartTask(WaitForCatalogue());
}

Engine::Coroutine NoAdsButtonController::WaitForCatalogue() {
  co_await Engine::Until{[this] { return shopData && shopData->isLoadedProductData; }};
  const auto& products = shopData->ProductDatas();
  auto noAdsProduct = std::find_if(products.begin(), products.end(),
                                   [](const IAP::ProductData& p) { return p.pType == Enums::ProductType::NoAds; });
  // Without a no-ads product the area stays hidden and productData empty, so BuyNoAds has nothing
  // to sell.
  if (noAdsProduct == products.end()) co_return;
  productData = *noAdsProduct;
  if (noAdArea) noAdArea->SetActive(!noAds || !noAds->IsPurchasedNoAds());
}

void NoAdsButtonController::BuyNoAds() {
  auto* purchaser = IAP::Purchaser::Instance();
  if (purchaser && purchaser->IsInitialized() && productData) {
    // The callback holds the area, not this component, so it does not need the component to
    // outlive the purchase.
    Engine::ObjectRef<Engine::SceneObject> area = noAdArea;
    purchaser->BuyProduct(productData->productID, [area] {
      if (area) area->SetActive(false);
    });
  }
  Analytics::EventSender::Send("click_no_ads_button");
}

}  // namespace Vessik::UI
