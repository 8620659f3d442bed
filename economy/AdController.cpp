/*
 * Takes one copy at wake; without user data the defaults stay.
 */
#include "economy/AdController.h"

namespace Vessik::Ads {

void AdController::OnWake() {
  if (!userData) return;
  _gameType = static_cast<std::int32_t>(userData->GameType());
  policyAgree = userData->PolicyAgree();
}

}  // namespace Vessik::Ads
