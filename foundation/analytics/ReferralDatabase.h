#pragma once
// Manager of a referral and anonymous-account database the game does not
// have: its operations do nothing. The invite button calls it.
#include <string>

#include "foundation/Singleton.h"

namespace Vessik::Analytics {

class ReferralDatabase : public Core::Singleton<ReferralDatabase> {
 public:
  void createAnonymousAccountWithReferrerInfo(const std::string& referrerUid) {}
  void SignAnonymousAccount() {}
  void CreateSharedUserInfoOnDatabase() {}
  void CheckUserAlreadyInviteSomeUsers() {}
};

}  // namespace Vessik::Analytics
