/*
 * Fills the parameters by key from the asset and gives the setters two shared helpers, one for
 * switches and one for numbers. The helpers change the field through a reference, so they need not
 * know which parameter it is.
 */
#include "economy/RemoteGameData.h"

#include <string>

#include "platform/engine/Log.h"

namespace Vessik::Ads {

void RemoteGameData::ReadFields(Engine::AssetFields& fields) {
  fields("showRewarded", showRewarded)("showInterstitial", showInterstitial)(
      "showInGameInterstitial", showInGameInterstitial)("showPausePopupInterstitial", showPausePopupInterstitial)(
      "showLevelPassInterstitial", showLevelPassInterstitial)("activateFakeLeaderBoard", activateFakeLeaderBoard)(
      "objectScalingTipsLevel", objectScalingTipsLevel)("objectScalingTipsDuration", objectScalingTipsDuration)(
      "timeToWaitToGiveHint", timeToWaitToGiveHint)("maxLevelToGiveHint", maxLevelToGiveHint)(
      "minLevelToGiveHint", minLevelToGiveHint)("inGameInterstitialTimeInterval", inGameInterstitialTimeInterval)(
      "popupInterstitialTimeInterval", popupInterstitialTimeInterval)("delayBetweenInterstitial",
                                                                      delayBetweenInterstitial)(
      "rateUsLevelInterval", rateUsLevelInterval);
}

void RemoteGameData::OnEnabled() {
  SetFilePaths();
  Load({});  // the payload is empty
}

// The caption becomes a std::string first so that + can join the value to it. It already ends in a
// colon and a space, so the value follows directly.
void RemoteGameData::Set(bool& field, bool value, std::string_view caption) {
  field = value;
  Engine::Log::Info(std::string(caption) + (value ? "True" : "False"));
  Save({});
}

void RemoteGameData::Set(std::int32_t& field, std::int32_t value, std::string_view caption) {
  field = value;
  Engine::Log::Info(std::string(caption) + std::to_string(value));
  Save({});
}

}  // namespace Vessik::Ads
