#pragma once
// The chest-open popup of one chest kind: its open button draws a reward
// (gold and a count of one power-up) and shows it on the claim popup above;
// the claim opens the chest and grants the reward.
// - Draws are uniform, upper bounds excluded, in this order: the power-up
//   among `powerUps`, its count, the gold. The draw is not stored: leaving
//   before the claim loses it and the chest stays full.
// - OpenChest refuses, with a line in the log, a chest that is not full (the
//   popup stays open under the claim, so its button could otherwise open the
//   same chest again), and warns, naming the popup, when it has no power-up
//   to draw.
// - Claim: the chest kind's event, Chest.OnChestOpened, the reward (the
//   power-up's stock, the gold set directly, so no chest is fed, and the gold
//   flight), then the claim popup closes. The popup of a level scene
//   (failedPopup and levelProgress set) then resumes the game and goes to
//   the main menu with the banner hidden.
// - SendEvent throws std::out_of_range naming "chestType" for a piggy bank,
//   before anything is granted.
#include <cstdint>
#include <vector>

#include "economy/Chest.h"
#include "economy/ChestType.h"
#include "economy/PowerUp.h"
#include "economy/Resource.h"
#include "foundation/Settings.h"
#include "level/LevelProgress.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "ui/ChestRewardClaimPopupController.h"
#include "ui/Popup.h"
#include "ui/PopupController.h"

namespace Vessik::UI {

class ChestOpenPopupController : public Engine::Component {
 public:
  // Takes its own sound source and the claim popup's controller.
  void OnStart() override;

  void OpenChest();
  void CalculateRewards();
  void SetClaimRewardsPopup();
  void GiveRewards();
  static void SendEvent(Economy::ChestType chestType);

  std::int32_t PowerUpRewardCount() const { return _powerUpRewardCount; }
  std::int32_t GoldRewardCount() const { return _goldRewardCount; }
  const Economy::PowerUp* RewardPowerUp() const { return _powerUp.Get(); }

  Engine::ObjectRef<Engine::Audio::AudioClip> audioClip;  // the opening sound; optional
  Engine::ObjectRef<Core::Settings> settings;             // its sound switch gates it
  Engine::ObjectRef<Economy::Chest> chest;
  Engine::ObjectRef<Popup> chestClaimPopup;                // key
  Engine::ObjectRef<Popup> failedPopup;                    // key; set only in a level scene
  Engine::ObjectRef<Economy::Resource> gold;
  Engine::ObjectRef<Levels::LevelProgress> levelProgress;  // set only in a level scene
  std::vector<Engine::ObjectRef<Economy::PowerUp>> powerUps;  // what a chest can give
  std::int32_t _minPowerUpRewardCount = 2;
  std::int32_t _maxPowerUpRewardCount = 5;  // excluded
  std::int32_t _minGoldRewardCount = 10;
  std::int32_t _maxGoldRewardCount = 30;  // excluded

 private:
  void Claim();
  std::vector<Economy::PowerUp*> DrawablePowerUps() const;

  Engine::ObjectRef<Economy::PowerUp> _powerUp;  // drawn
  std::int32_t _powerUpRewardCount = 0;          // drawn
  std::int32_t _goldRewardCount = 0;             // drawn
  Engine::ObjectRef<Engine::Audio::AudioSource> _audioSource;               // its own
  Engine::ObjectRef<ChestRewardClaimPopupController> _chestClaimPopupController;  // on the claim popup
};

}  // namespace Vessik::UI
