/*
 * Runs the invite button and its reward. Starting fills the prize label and puts the edition's
 * texts into the share request; a click sends the analytics event, records the referral if there
 * is a database, adds the store link and hands the request over. Prize pays the gold after two
 * waits in game time.
 */
#include "social/SocialShare.h"

#include <memory>

#include "foundation/analytics/EventSender.h"
#include "foundation/analytics/ReferralDatabase.h"
#include "platform/engine/Log.h"
#include "platform/net/WebClient.h"
#include "platform/services/AppInfoService.h"
#include "ui/UIAnimation.h"

namespace Vessik::Social {

namespace {
constexpr int CoinSprite = 1;  // the coin among the inline sprites of the labels
}  // namespace

std::string SocialShare::PrizeText(std::int32_t amount) {
  // An amount of 100 gives "<sprite=1> +100".
  return "<sprite=" + std::to_string(CoinSprite) + "> +" + std::to_string(amount);
}

void SocialShare::OnStart() {
  if (prizeText) prizeText->text = PrizeText(prizeAmount);
  _shareRequest = {};
  // Must run before the two copies below, since it chooses the subject and text they take. Without
  // user data the Tavolin row is looked for.
  SetValue(userData ? userData->GameType() : Enums::GameType::Tavolin);
  _shareRequest.subject = subject;
  _shareRequest.text = text;
}

void SocialShare::SetValue(Enums::GameType gameType) {
  for (const auto& row : SocialShareDataList) {
    if (row.gameType == gameType) {
      subject = row.subject;
      text = row.text;
      return;
    }
  }
  // Clears what an earlier call or the authored data left, so texts of another edition aren't
  // shared.
  subject.clear();
  text.clear();
  Engine::Log::Warning("No invite texts for the edition {}: the invite shares empty texts", Enums::ToString(gameType));
}

void SocialShare::onClickSocialButton() {
  Analytics::EventSender::Send("click_invite_friends_button");
  Engine::Log::Info("Share Start");
  if (auto* referrals = Analytics::ReferralDatabase::Instance()) referrals->CreateSharedUserInfoOnDatabase();
  ShareInviteUrl();
}

void SocialShare::ShareInviteUrl() {
  url = storeAddress + StorePagePath + Engine::Services::AppInfoService::Current().Identifier();
  _shareRequest.link = url;
  Engine::Services::ShareService::Current().Share(_shareRequest);
}

Engine::Coroutine SocialShare::Prize() {
  co_await Engine::GameSeconds{PrizeDelaySeconds};
  // Whole-number division: a prize of 25 passes 12 here, while the gold still rises by the full
  // 25.
  if (auto* flights = UI::Animations::UIAnimation::Instance()) flights->Init(prizeAmount / 2);
  co_await Engine::GameSeconds{PrizeFlightSeconds};
  if (gold) gold->Increase(prizeAmount);
  Analytics::EventSender::Send("invite_friends");
}

Engine::Coroutine SocialShare::GetRequest(std::string uri) {
  // Keeps what follows the last slash as a label for the log. Without a slash, rfind gives npos,
  // adding 1 wraps to 0, and the whole address is kept.
  const std::string page = uri.substr(uri.rfind('/') + 1);
  // The frame holds the request; the wait only a plain pointer, since this
  // compiler destroys a wait's condition twice when its capture has a destructor.
  auto request = Engine::Net::WebClient::Current().Get(uri);
  const Engine::Net::TextRequest* pending = request.get();
  co_await Engine::Until{[pending] { return pending->done; }};
  // Status 0 means no HTTP answer to judge, so such a failure is logged as a plain error, whereas
  // 404 is logged as an HTTP error.
  const bool protocolError = request->status != 0 && (request->status < 200 || request->status >= 300);
  if (request->succeeded) {
    Engine::Log::Info(page + ":\nReceived: " + request->text);
  } else if (protocolError) {
    Engine::Log::Error(page + ": HTTP Error: " + request->error);
  } else {
    Engine::Log::Error(page + ": Error: " + request->error);
  }
}

}  // namespace Vessik::Social
