#pragma once
// The offer the special-offer popup shows next.
#include "ui/ShownProductData.h"

namespace Vessik::UI {

class BundlePopupData : public ShownProductData {};

}  // namespace Vessik::UI
