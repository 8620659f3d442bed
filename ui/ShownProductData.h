#pragma once
// The product a popup is about to show, handed over by whoever opens it.
// Never stored; it holds the last product given for the whole run. Setting
// raises OnValueChanged, so the popup fills itself.
#include <optional>

#include "economy/ShopData.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Event.h"

namespace Vessik::UI {

class ShownProductData : public Engine::DataAsset {
 public:
  void SetProductData(const IAP::ProductData& product) {
    productData = product;
    OnValueChanged.Invoke();
  }

  std::optional<IAP::ProductData> productData;  // a copy: no display changes the catalogue
  Engine::Event<> OnValueChanged;
};

}  // namespace Vessik::UI
