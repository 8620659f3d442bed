#pragma once
// Facts about the installation: the edition switch and the platform
// (authored with the asset, never stored), the privacy-consent answer and
// two user identifiers (stored). Setters of stored values save, then log,
// then raise their event.
// Payload: int32 policyAgree, text referralUserID, text anonymousUserIDForDevice.
#include <cstdint>
#include <string>

#include "foundation/Enums.h"
#include "foundation/StoredScriptableObject.h"
#include "platform/engine/Event.h"

namespace Vessik::Core {

class UserData : public StoredScriptableObject {
 public:
  void ReadFields(Engine::AssetFields& fields) override;
  void OnEnabled() override;

  // Plain field access: nothing is saved or raised.
  Enums::Platform Platform() const { return platform; }
  void SetPlatform(Enums::Platform value) { platform = value; }
  Enums::GameType GameType() const { return gameType; }
  void SetGameType(Enums::GameType value) { gameType = value; }

  // -1 not asked yet, 0 refused, 1 agreed.
  std::int32_t PolicyAgree() const { return policyAgree; }
  void SetPolicyAgree(std::int32_t value);
  const std::string& ReferralUserID() const { return referralUserID; }
  void SetReferralUserID(std::string value);
  const std::string& AnonymousUserID() const { return anonymousUserIDForDevice; }
  void SetAnonymousUserID(std::string value);
  // Clears the anonymous identifier in memory only: nothing is saved or raised.
  void ResetUserId() { anonymousUserIDForDevice.clear(); }

  Engine::Event<const std::string&> ReferralUserIdChange;  // with the new identifier
  Engine::Event<> AnonymousUserIDChange;

 private:
  void Write(Engine::BinaryWriter& writer) const;

  Enums::Platform platform = Enums::Platform::Android;  // authored
  Enums::GameType gameType = Enums::GameType::Tavolin;  // authored; the edition switch
  std::int32_t policyAgree = -1;
  std::string referralUserID;            // empty: none
  std::string anonymousUserIDForDevice;  // empty: none
};

}  // namespace Vessik::Core
