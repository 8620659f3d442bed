#pragma once
// What every shop card does: it is filled from its catalogue product, with
// the action its price button runs after buying (the connectivity check) and
// the action that closes the shop popup; its price button buys the product.
#include <functional>

#include "economy/ShopData.h"

namespace Vessik::Economy {

class IShopItem {
 public:
  using Action = std::function<void()>;

  virtual ~IShopItem() = default;
  virtual void SetProductData(const IAP::ProductData& product, Action checkInternetAction, Action hideShopPopup) = 0;
  virtual void Purchase() = 0;
};

}  // namespace Vessik::Economy
