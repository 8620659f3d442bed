#include "ui/SpecialOfferButtonController.h"

#include "foundation/analytics/EventSender.h"
#include "platform/engine/Log.h"
#include "ui/LeftButtonsController.h"
#include "ui/OfferTimeLeft.h"
#include "ui/PopupManager.h"
#include "ui/PopupSortingOrder.h"

namespace Vessik::UI {

using Enums::ProductType;

void SpecialOfferButtonController::SetProductData(Enums::OfferType type, const IAP::ProductData& product) {
  offerType = type;
  productData = product;
  baseDuration = product.duration;
  if (levelProgress && levelProgress->CurrentLevel() > 1 && failStatusHolder &&
      (failStatusHolder->FailStatus() || failStatusHolder->IsFirstLoad())) {
    failStatusHolder->SetIsFirstLoad(false);
    failStatusHolder->SetFailStatus(false);
    OpenOfferPopup();
  }
  if (baseDuration > 0) Every(0, 1, [this] { CountDown(); }, Engine::TimeBase::Real);
  SetMenuIcon();
  if (auto* column = LeftButtonsController::Instance()) column->buttons.emplace_back(*this);
}

void SpecialOfferButtonController::OpenOfferPopup() {
  if (productData && productData->pType == ProductType::SpecialOffer) {
    Analytics::EventSender::Send("click_special_offer_button");
  } else if (productData && productData->pType == ProductType::DiamondOffer) {
    Analytics::EventSender::Send("click_diamond_offer_button");
  }
  if (productData && bundlePopupData) bundlePopupData->SetProductData(*productData);
  if (auto* popups = PopupManager::Instance()) popups->Show(specialOfferPopup.Get(), {}, {}, PopupSortingOrder::Default);
}

// The menu icon comes from the offer pictures' list once the shop's assets hold it.
void SpecialOfferButtonController::SetMenuIcon() const {
  Engine::Log::Info("Test " + (productData ? productData->productID : std::string()));
}

std::int32_t SpecialOfferButtonController::GetCalculatedRemainingTime() const {
  return productData ? OfferTimeLeft(bundleLimitedTimeData.Get(), productData->productID, baseDuration) : 0;
}

Engine::Connection SpecialOfferButtonController::SetRemainingTimeChangedAction(const Engine::Object& owner,
                                                                              std::function<void()> action) {
  return RemainingTimeChanged.Subscribe(owner, std::move(action));
}

}  // namespace Vessik::UI
