/*
 * Clones the template into the offer column, gives the clone its type and product, and puts it
 * ahead of earlier ones.
 */
#include "ui/OfferButtonController.h"

#include "ui/SpecialOfferButtonController.h"

namespace Vessik::UI {

void OfferButtonController::InstantiateCard(Enums::OfferType type, const IAP::ProductData& product) {
  // Lacking either reference, no button is made.
  if (!OfferButton || !OfferButtonParent) return;
  Engine::SceneObject& button = Engine::Instantiate(*OfferButton, OfferButtonParent.Get());
  button.SetActive(true);
  if (auto* offer = button.Get<SpecialOfferButtonController>()) offer->SetProductData(type, product);
  button.transform().MoveToFirst();
}

}  // namespace Vessik::UI
