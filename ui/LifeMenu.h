#pragma once
// The life popup, in both its forms (lives left, and out of lives): a full
// set of lives for gold, or one life for a rewarded video.
// - BuyFullLives with enough gold restarts the refill clock, takes the
//   price, adds 5 lives and sends "get_5_lives"; with too little it buys
//   nothing. Either way the popup closes. Bought in a level (a level
//   controller exists), the level then restarts: the close comes first, so
//   the restart's pause and its booster popup stand.
// - ShowRewardedAdToAddLife: the loading circle shows while the video is
//   asked for, and a second tap meanwhile asks for nothing. Paid: one life,
//   "rew_extra_life", the popup closes, and in a level the level restarts;
//   paid after the popup was closed, only the life and the event. Failed:
//   only the circle hides.
// - Close hides the popup with its sound and resumes the game (time scale 1,
//   the paused flag cleared).
#include <cstdint>

#include "economy/FreeLifeLog.h"
#include "economy/Resource.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "ui/PopupController.h"

namespace Vessik::UI {

class LifeMenu : public Engine::Component {
 public:
  static constexpr std::int32_t FullLives = 5;  // lives a purchase adds; the lives' maximum stops them

  // Takes the popup's own controller.
  void OnWake() override;

  void BuyFullLives();
  void ShowRewardedAdToAddLife();
  void Close();

  std::int32_t FullLivesCost() const { return fullLivesCost; }

  Engine::ObjectRef<Economy::FreeLifeLog> freeLifeLog;   // the refill clock
  Engine::ObjectRef<Engine::SceneObject> loadingCircle;  // shown while a video is asked for
  Engine::ObjectRef<Economy::Resource> life;
  Engine::ObjectRef<Economy::Resource> gold;
  std::int32_t fullLivesCost = 125;  // gold; set from the Costs setting

 private:
  void ShowLoadingCircle(bool shown);
  static void RestartLevelWhenInALevel();

  Engine::ObjectRef<PopupController> popupController;  // its own, taken when it wakes
};

}  // namespace Vessik::UI
