#pragma once
// The popup that sells a pack of one power-up for gold.
// - On start its labels show the pack size and the price.
// - BuyPowerUp with gold short of the price opens the shop above it (at
//   100). Otherwise it closes, takes the price, adds the pack and sends the
//   type's event; a power-up of an unknown type is an error and grants
//   nothing. The pause state is left to the action that opened it.
// - ShowRewardedAdToAddGold: the gold-for-video offer (see GoldVideo.h).
#include <cstdint>

#include "economy/PowerUp.h"
#include "economy/Resource.h"
#include "economy/WatchedRewardedAdsLog.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Text.h"
#include "ui/Popup.h"
#include "ui/PopupController.h"

namespace Vessik::UI {

class BuyPowerUpPopupController : public Engine::Component {
 public:
  void OnWake() override;
  void OnStart() override;

  void BuyPowerUp();
  void ShowRewardedAdToAddGold(std::int32_t amount);

  Engine::ObjectRef<Popup> shopPopup;
  Engine::ObjectRef<Engine::SceneObject> loadingCircle;  // shown while a video loads
  Engine::ObjectRef<Engine::Widgets::Text> powerUpCostText;
  Engine::ObjectRef<Engine::Widgets::Text> powerUpCountText;
  Engine::ObjectRef<Economy::WatchedRewardedAdsLog> rewardedAdsLog;
  Engine::ObjectRef<Economy::PowerUp> powerUp;
  Engine::ObjectRef<Economy::Resource> gold;
  std::int32_t givenCount = 3;  // units per purchase

 private:
  Engine::ObjectRef<PopupController> _popupController;  // its own, taken when it wakes
};

}  // namespace Vessik::UI
