#pragma once
// Chooses between the old and the new claim-stars popup: the level
// controller and the unlocked-toys step open the old one when it is true.
// Nothing in the game sets it; its value is the authored one unless a
// stored file holds another.
// Payload: one Boolean.
#include "foundation/StoredScriptableObject.h"

namespace Vessik::Ads {

class ClaimStarPopupLogger : public Core::StoredScriptableObject {
 public:
  void ReadFields(Engine::AssetFields& fields) override { fields("isOldClaimStarPopup", isOldClaimStarPopup); }
  void OnEnabled() override;

  bool IsOldClaimStarPopup() const { return isOldClaimStarPopup; }

 private:
  bool isOldClaimStarPopup = false;  // authored, stored
};

}  // namespace Vessik::Ads
