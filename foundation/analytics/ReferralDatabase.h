#pragma once
// Manager of a referral and anonymous-account database the game does not
// have: its operations do nothing. The invite button calls it.
#include "foundation/Singleton.h"

namespace Vessik::Analytics {

class ReferralDatabase : public Core::Singleton<ReferralDatabase> {
 public:
  void CreateSharedUserInfoOnDatabase() {}
};

}  // namespace Vessik::Analytics
