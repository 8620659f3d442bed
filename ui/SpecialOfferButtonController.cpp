/*
 * Takes one offer, may open its popup at once, starts a one-second tick and joins the menu column.
 * The tick does no counting: it only raises RemainingTimeChanged, and whoever needs the figure
 * asks GetCalculatedRemainingTime, which works it out afresh. The tick leaves baseDuration as it
 * is, so that field is the length of the offer and not the time left.
 */
#include "ui/SpecialOfferButtonController.h"

#include <memory>

#include "foundation/analytics/EventSender.h"
#include "platform/engine/Log.h"
#include "platform/ui/Sprite.h"
#include "ui/LeftButtonsController.h"
#include "ui/OfferTimeLeft.h"
#include "ui/PopupManager.h"
#include "ui/PopupSortingOrder.h"

namespace Vessik::UI {

using Enums::ProductType;

void SpecialOfferButtonController::SetProductData(Enums::OfferType type, const IAP::ProductData& product) {
  offerType = type;
  // Set before anything below runs, because OpenOfferPopup and SetMenuIcon read the product from
  // this field.
  productData = product;
  baseDuration = product.duration;
  // At level 1 the block is skipped with both flags untouched, so the automatic opening is not
  // used up there.
  if (levelProgress && levelProgress->CurrentLevel() > 1 && failStatusHolder &&
      (failStatusHolder->FailStatus() || failStatusHolder->IsFirstLoad())) {
    failStatusHolder->SetIsFirstLoad(false);
    failStatusHolder->SetFailStatus(false);
    OpenOfferPopup();
  }
  // A duration of 0 or less starts no tick.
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
  // The product is handed over before the popup is shown, so its data is in place when it opens.
  if (productData && bundlePopupData) bundlePopupData->SetProductData(*productData);
  if (auto* popups = PopupManager::Instance()) popups->Show(specialOfferPopup.Get(), {}, {}, PopupSortingOrder::Default);
}

// The menu icon of the first picture entry that lists this offer.
void SpecialOfferButtonController::SetMenuIcon() const {
  Engine::Log::Info("Test " + (productData ? productData->productID : std::string()));
  if (!productData || !icon || !bundleImageList) return;
  if (const auto* pictures = bundleImageList->Find(productData->productID)) {
    // A new sprite is built because the current one is held as const. It keeps the current
    // picture's size, or takes 100 by 100 if there was none.
    icon->sprite = std::make_shared<const Engine::Widgets::Sprite>(
        Engine::Widgets::Sprite{pictures->bundleMenuIcon, icon->sprite ? icon->sprite->size : glm::vec2(100), {}});
  }
}

std::int32_t SpecialOfferButtonController::GetCalculatedRemainingTime() const {
  // A result of 0 means either that no product is set or that the offer runs out this very second.
  return productData ? OfferTimeLeft(bundleLimitedTimeData.Get(), productData->productID, baseDuration) : 0;
}

Engine::Connection SpecialOfferButtonController::SetRemainingTimeChangedAction(const Engine::Object& owner,
                                                                              std::function<void()> action) {
  return RemainingTimeChanged.Subscribe(owner, std::move(action));
}

}  // namespace Vessik::UI
