#pragma once
// The invite button's manager. At its start it shows the prize (a coin and
// the amount) and prepares the share: the subject and text of the running
// edition's row. A press sends its analytics event, makes the referral
// database's call and opens the share sheet with the link to the game's
// store page. An edition without a row shares empty texts, with a warning.
// Prize and GetRequest are tasks nothing in the game starts yet: the prize
// for an accepted invite, and a GET whose outcome is only logged.
#include <cstdint>
#include <string>
#include <vector>

#include "economy/Resource.h"
#include "foundation/Singleton.h"
#include "foundation/UserData.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/ObjectRef.h"
#include "platform/services/ShareService.h"
#include "platform/ui/Text.h"
#include "social/SocialShareData.h"

namespace Vessik::Social {

class SocialShare : public Core::Singleton<SocialShare> {
 public:
  static constexpr const char* StorePagePath = "/store/apps/details?id=";
  static constexpr float PrizeDelaySeconds = 1;
  static constexpr float PrizeFlightSeconds = 0.2f;

  void OnStart() override;

  void onClickSocialButton();
  void ShareInviteUrl();
  void SetValue(Enums::GameType gameType);
  Engine::Coroutine Prize();
  Engine::Coroutine GetRequest(std::string uri);

  // The prize as the button shows it: the inline coin, then "+" and the amount.
  static std::string PrizeText(std::int32_t amount);

  std::vector<SocialShareData> SocialShareDataList;       // authored, one per edition
  Engine::ObjectRef<Core::UserData> userData;              // the running edition
  Engine::ObjectRef<Economy::Resource> gold;
  std::int32_t prizeAmount = 0;                            // authored, in gold
  Engine::ObjectRef<Engine::Widgets::Text> prizeText;
  std::string storeAddress;                                // authored
  std::string subject;
  std::string text;
  std::string url;

 private:
  Engine::Services::ShareContent _shareRequest;  // the share sheet's contents being prepared
};

}  // namespace Vessik::Social
