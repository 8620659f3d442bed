/*
 * Hides the area on waking, then waits in a coroutine for the catalogue, keeps a copy of the first
 * PiggyBank product and shows the area. With no such product the coroutine ends and the area stays
 * hidden.
 */
#include "ui/PiggyBankButtonController.h"

#include <algorithm>

namespace Vessik::UI {

void PiggyBankButtonController::OnWake() {
  if (piggyBankArea) piggyBankArea->SetActive(false);
  StartTask(WaitForCatalogue());
}

Engine::Coroutine PiggyBankButtonController::WaitForCatalogue() {
  co_await Engine::Until{[this] { return shopData && shopData->isLoadedProductData; }};
  const auto& products = shopData->ProductDatas();
  auto piggy = std::find_if(products.begin(), products.end(),
                            [](const IAP::ProductData& p) { return p.pType == Enums::ProductType::PiggyBank; });
  if (piggy == products.end()) co_return;
  productData = *piggy;
  if (piggyBankArea) piggyBankArea->SetActive(true);
}

}  // namespace Vessik::UI
