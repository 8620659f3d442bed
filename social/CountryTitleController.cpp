/*
 * Writes the stored country into a title text when the stored data raises its country event, using
 * one subscription held from enable to disable.
 */
#include "social/CountryTitleController.h"

namespace Vessik::LeaderBoard {

void CountryTitleController::OnEnabled() {
  if (leaderboardStoredDatas) {
    countryChanged = leaderboardStoredDatas->OnCountryChanged.Subscribe(*this, [this] { SetTitle(); });
  }
}

void CountryTitleController::OnDisabled() { countryChanged = {}; }

void CountryTitleController::SetTitle() {
  if (title && leaderboardStoredDatas) title->text = leaderboardStoredDatas->Country();
}

}  // namespace Vessik::LeaderBoard
