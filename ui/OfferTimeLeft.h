#pragma once
// The seconds left of an offer `length` seconds long, counted from its
// recorded start in whole seconds (truncated toward zero); negative once it
// has run out. An offer without a record has run out: 0.
#include <cstdint>
#include <string>

#include "economy/BundleLimitedTimeData.h"

namespace Vessik::UI {

std::int32_t OfferTimeLeft(const IAP::BundleLimitedTimeData* starts, const std::string& productID, std::int32_t length);

}  // namespace Vessik::UI
