/*
 * Runs two countdowns from one shared one-second timer fed by frame time. A countdown that has run
 * out raises its flag and then rests until a reset or delay clears the flag.
 */
#include "economy/InterstitialAdTracker.h"

#include "platform/engine/Time.h"

namespace Vessik::Ads {

void InterstitialAdTracker::OnStart() {
  isAvailableForPauseButton = false;
  leftTimeForButtons = remoteGameData->PopupInterstitialTimeInterval();
}

void InterstitialAdTracker::OnFrame() {
  internalSecond += Engine::Time::Delta();
  // One frame takes at most one step, however long it was.
  if (internalSecond < 1) return;
  internalSecond = 0;
  StepSecond();
}

void InterstitialAdTracker::StepSecond() {
  if (!isAvailableForPauseButton) {
    // Reaching 0 and becoming available are separate steps: a countdown of 3 needs three steps
    // down and a fourth to raise the flag.
    if (leftTimeForButtons <= 0) {
      isAvailableForPauseButton = true;
    } else {
      --leftTimeForButtons;
    }
  }
  if (isInterstitialActiveInGameLoop && !isAvailableForInGame) {
    if (leftTimeForGameLoop <= 0) {
      isAvailableForInGame = true;
    } else {
      --leftTimeForGameLoop;
    }
  }
}

void InterstitialAdTracker::ResetLeftTimeForButtons() {
  isAvailableForPauseButton = false;
  leftTimeForButtons = remoteGameData->PopupInterstitialTimeInterval();
}

void InterstitialAdTracker::ResetLeftTimeForGameLoop() {
  isInterstitialActiveInGameLoop = true;
  isAvailableForInGame = false;
  leftTimeForGameLoop = remoteGameData->InGameInterstitialTimeInterval();
}

void InterstitialAdTracker::DelayLeftTimeForButtons() {
  std::int32_t delay = remoteGameData->DelayBetweenInterstitial();
  // With a delay of 30, a countdown of 10 becomes 40, and a second call straight after changes
  // nothing.
  if (leftTimeForButtons >= delay) return;
  isAvailableForPauseButton = false;
  leftTimeForButtons += delay;
}

void InterstitialAdTracker::DelayLeftTimeForGameLoop() {
  // Set before the early return, so the countdown is switched on even when it is not lengthened.
  isInterstitialActiveInGameLoop = true;
  std::int32_t delay = remoteGameData->DelayBetweenInterstitial();
  if (leftTimeForGameLoop >= delay) return;
  isAvailableForInGame = false;
  leftTimeForGameLoop += delay;
}

}  // namespace Vessik::Ads
