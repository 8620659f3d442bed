#pragma once
// Copies the edition and the privacy-consent answer from the user data when
// it wakes. Nothing in the game reads them; it has no effect on play.
#include <cstdint>

#include "foundation/UserData.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Vessik::Ads {

class AdController : public Engine::Component {
 public:
  void OnWake() override;

  std::int32_t PolicyAgree() const { return policyAgree; }
  Core::UserData* UserData() const { return userData.Get(); }

  Engine::ObjectRef<Core::UserData> userData;
  bool isTest = false;  // never read

 private:
  std::int32_t _gameType = 0;
  std::int32_t policyAgree = -1;  // -1 not asked, 0 refused, 1 agreed
};

}  // namespace Vessik::Ads
