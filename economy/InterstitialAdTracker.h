#pragma once
// Two interstitial countdowns in whole seconds of game time, one for the
// buttons (pause and popups) and one for the game loop; each makes its kind
// available when it runs out. Nothing else in the game calls it or reads it.
// - When it starts, the buttons' countdown starts from popupInterstitialTimeInterval.
// - Every whole second: while the buttons are not available, a countdown at
//   or below 0 makes them available, else it steps down by one; the same
//   for the game loop while it is switched on and not available.
#include <cstdint>

#include "economy/RemoteGameData.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Vessik::Ads {

class InterstitialAdTracker : public Engine::Component {
 public:
  void OnStart() override;
  void OnFrame() override;

  // Restarts the buttons' countdown from popupInterstitialTimeInterval.
  void ResetLeftTimeForButtons();
  // Switches the game-loop countdown on and restarts it from inGameInterstitialTimeInterval.
  void ResetLeftTimeForGameLoop();
  // A countdown below delayBetweenInterstitial grows by it and its kind is no longer available.
  void DelayLeftTimeForButtons();
  void DelayLeftTimeForGameLoop();  // also switches the game-loop countdown on

  bool IsAvailableForPauseButton() const { return isAvailableForPauseButton; }
  bool IsAvailableForInGame() const { return isAvailableForInGame; }
  std::int32_t LeftTimeForButtons() const { return leftTimeForButtons; }
  std::int32_t LeftTimeForGameLoop() const { return leftTimeForGameLoop; }
  bool IsInterstitialActiveInGameLoop() const { return isInterstitialActiveInGameLoop; }

  Engine::ObjectRef<RemoteGameData> remoteGameData;  // the three intervals

 private:
  void StepSecond();

  bool isAvailableForPauseButton = false;
  bool isAvailableForInGame = false;
  float internalSecond = 0;              // game seconds since the last step
  std::int32_t leftTimeForButtons = 0;   // seconds
  std::int32_t leftTimeForGameLoop = 0;  // seconds
  bool isInterstitialActiveInGameLoop = false;
};

}  // namespace Vessik::Ads
