/*
 * Keeps the claim multiplier as a number for callers and mirrors it into the label, so 3 reads
 * "x3".
 */
#include "ui/ClaimMultipleStars.h"

#include <fmt/format.h>

namespace Vessik::UI {

void ClaimMultipleStars::SetClaimMultiplier(std::int32_t value) {
  _claimMultiplier = value;
  if (multiplierText) multiplierText->text = fmt::format("x{0}", value);
}

void ClaimMultipleStars::TriggerLoadingCircle(bool isActive) {
  if (loadingCircle) loadingCircle->SetActive(isActive);
}

}  // namespace Vessik::UI
