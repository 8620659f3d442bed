#pragma once
// Whether the player has rated the game; once set it keeps the rate-us popup
// from coming back. Never cleared.
// Payload: one Boolean.
#include "foundation/StoredScriptableObject.h"

namespace Vessik::InAppReview {

class RateUs : public Core::StoredScriptableObject {
 public:
  void ReadFields(Engine::AssetFields& fields) override { fields("isAlreadyRateUs", isAlreadyRateUs); }
  void OnEnabled() override;

  bool IsAlreadyRateUs() const { return isAlreadyRateUs; }
  void SetIsAlreadyRateUs(bool value);

 private:
  bool isAlreadyRateUs = false;  // authored, stored
};

}  // namespace Vessik::InAppReview
