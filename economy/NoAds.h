#pragma once
// The no-ads entitlement, set by the no-ads reward and permanent once set.
// Owning it turns interstitials and the banner off; rewarded videos stay.
// The setter stores and saves, without an event.
// Payload: one Boolean.
#include "foundation/StoredScriptableObject.h"

namespace Vessik::IAP {

class NoAds : public Core::StoredScriptableObject {
 public:
  void OnEnabled() override;

  bool IsPurchasedNoAds() const { return isPurchasedNoAds; }
  void SetIsPurchasedNoAds(bool value);

 private:
  bool isPurchasedNoAds = false;  // stored
};

}  // namespace Vessik::IAP
