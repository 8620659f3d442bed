/*
 * Builds a button that opens friend sharing, together with the label for its prize. The share
 * component sits on the button's own object and takes its data list, prize amount and store
 * address from an authored settings asset. A tap reaches it through a scene listener.
 */
#include "scenes/InviteButton.h"

#include "economy/Resource.h"
#include "foundation/UserData.h"
#include "scenes/SceneAssets.h"
#include "social/SocialShare.h"
#include "social/SocialShareSettings.h"

namespace Vessik::Scenes {

namespace {
constexpr glm::vec2 ButtonSize{460, 120};
constexpr glm::vec2 ButtonPosition{0, -680};  // at the foot of the leaderboard page, above the bottom bar
}  // namespace

void AddInviteButton(Interface& ui, Interface::RectTransform& parent) {
  auto& button = ui.Button("InviteButton", parent, ButtonSize, ButtonPosition, "Invite friends");
  auto& share = button.Owner().Add<Social::SocialShare>();
  const auto& authored = Asset<Social::SocialShareSettings>(Social::SocialShareSettings::AssetName);
  share.SocialShareDataList = authored.socialShareDataList;
  share.prizeAmount = authored.prizeAmount;
  share.storeAddress = authored.storeAddress;
  share.userData = &Asset<Core::UserData>("UserData");
  share.gold = &Asset<Economy::Resource>("Gold");
  // The button's lower edge is at -740 and this label's upper edge at -745, so the two stay clear
  // of each other.
  auto& prize = ui.Label("InviteButtonPrize", parent, {ButtonSize.x, 70}, ButtonPosition - glm::vec2(0, 100), "", 44);
  prize.takesPointer = false;
  share.prizeText = &prize;
  button.OnClick().AddSceneListener(share, [](auto& on) { on.onClickSocialButton(); });
}

}  // namespace Vessik::Scenes
