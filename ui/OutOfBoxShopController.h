#pragma once
// The out-of-boxes popup's offers, which run while the game is paused.
// - CleanAllBoxes: hides the popup, sends every rack toy back to the board
//   and empties the rack, resumes the game and shows the banner.
// - BuyCleanAllBoxes: with the gold for it, pays and clears; else nothing.
// - ShowRewardedAdToCleanAllBoxes: the loading circle shows until the video
//   reports; a paid video clears the rack, stores the time of the reward
//   and sends "rew_clean_all_box". No daily cap.
// - ShowRewardedAdToAddGold: the gold video within its daily cap.
#include <cstdint>

#include "economy/Costs.h"
#include "economy/Resource.h"
#include "economy/WatchedRewardedAdsLog.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "ui/OutOfBoxesRewardedAdLog.h"
#include "ui/PopupController.h"

namespace Vessik::UI {

class OutOfBoxShopController : public Engine::Component {
 public:
  void OnWake() override;

  void CleanAllBoxes();
  void BuyCleanAllBoxes();
  void ShowRewardedAdToCleanAllBoxes();
  void ShowRewardedAdToAddGold(std::int32_t amount);

  Engine::ObjectRef<Engine::SceneObject> loadingCircle;
  Engine::ObjectRef<Economy::WatchedRewardedAdsLog> rewardedAdsLog;  // the gold videos' daily cap
  Engine::ObjectRef<Economy::Resource> gold;
  Engine::ObjectRef<Economy::Costs> costs;  // cleanAllBoxesCost
  Engine::ObjectRef<OutOfBoxesRewardedAdLog> rewardedAdLog;

 private:
  Engine::ObjectRef<PopupController> _popupController;  // its own, taken when it wakes
};

}  // namespace Vessik::UI
