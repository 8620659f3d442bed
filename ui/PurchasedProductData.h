#pragma once
// The product whose rewards the purchased-rewards popup lists next.
#include "ui/ShownProductData.h"

namespace Vessik::UI {

class PurchasedProductData : public ShownProductData {};

}  // namespace Vessik::UI
