/*
 * Keeps the switches, levels and intervals for ads, hints, tips and rating in one object:
 * ReadFields fills the private fields from the asset, and the getters hand out copies. Each setter
 * passes its field and caption to one of two private Set overloads, so storing, logging and saving
 * happen in one place. No event is raised, so code that keeps a copy must call the getter again to
 * see a change. A changed value lives in this object's memory only, as the save carries no data.
 */
#pragma once
// Game parameters. The values are always the authored ones: the stored
// payload is empty (nothing is written, nothing read), and nothing fetches
// them from anywhere. Each setter stores, logs its caption with the new
// value and rewrites the empty file; nothing in the game calls them.
// Readers: the interstitial tracker (the three intervals), the rate-us step
// (rateUsLevelInterval) and the leaderboard's board services
// (activateFakeLeaderBoard).
#include <cstdint>
#include <string_view>

#include "foundation/StoredScriptableObject.h"

namespace Vessik::Ads {

class RemoteGameData : public Core::StoredScriptableObject {
 public:
  // Matches fields by text keys, so a new parameter needs its key there as well as a field, a
  // getter and a setter here.
  void ReadFields(Engine::AssetFields& fields) override;
  void OnEnabled() override;

  bool ShowRewarded() const { return showRewarded; }
  bool ShowInterstitial() const { return showInterstitial; }
  bool ShowInGameInterstitial() const { return showInGameInterstitial; }
  bool ShowPausePopupInterstitial() const { return showPausePopupInterstitial; }
  bool ShowLevelPassInterstitial() const { return showLevelPassInterstitial; }
  bool ActivateFakeLeaderBoard() const { return activateFakeLeaderBoard; }
  std::int32_t ObjectScalingTipsLevel() const { return objectScalingTipsLevel; }
  std::int32_t ObjectScalingTipsDuration() const { return objectScalingTipsDuration; }
  std::int32_t TimeToWaitToGiveHint() const { return timeToWaitToGiveHint; }
  std::int32_t MaxLevelToGiveHint() const { return maxLevelToGiveHint; }
  std::int32_t MinLevelToGiveHint() const { return minLevelToGiveHint; }
  std::int32_t InGameInterstitialTimeInterval() const { return inGameInterstitialTimeInterval; }
  std::int32_t PopupInterstitialTimeInterval() const { return popupInterstitialTimeInterval; }
  std::int32_t DelayBetweenInterstitial() const { return delayBetweenInterstitial; }
  std::int32_t RateUsLevelInterval() const { return rateUsLevelInterval; }

  // SetShowRewarded(false) stores false and logs "Show Rewarded: False". Captions end in a colon
  // and a space because Set appends the value with no separator.
  void SetShowRewarded(bool value) { Set(showRewarded, value, "Show Rewarded: "); }
  void SetShowInterstitial(bool value) { Set(showInterstitial, value, "Show Interstitial: "); }
  void SetShowInGameInterstitial(bool value) { Set(showInGameInterstitial, value, "Show In Game Interstitial: "); }
  void SetShowPausePopupInterstitial(bool value) {
    Set(showPausePopupInterstitial, value, "Show Pause Popup Interstitial: ");
  }
  void SetShowLevelPassInterstitial(bool value) {
    Set(showLevelPassInterstitial, value, "Show Level Pass Interstitial: ");
  }
  void SetActivateFakeLeaderBoard(bool value) { Set(activateFakeLeaderBoard, value, "Activate Fake Leader Board: "); }
  void SetObjectScalingTipsLevel(std::int32_t value) { Set(objectScalingTipsLevel, value, "Object Scaling Tips Level: "); }
  void SetObjectScalingTipsDuration(std::int32_t value) {
    Set(objectScalingTipsDuration, value, "Object Scaling Tips Duration: ");
  }
  void SetTimeToWaitToGiveHint(std::int32_t value) { Set(timeToWaitToGiveHint, value, "Time To Wait To Give Hint: "); }
  // The value is taken as given; neither this setter nor the one for the minimum compares the two
  // bounds.
  void SetMaxLevelToGiveHint(std::int32_t value) { Set(maxLevelToGiveHint, value, "Max Level To Give Hint: "); }
  void SetMinLevelToGiveHint(std::int32_t value) { Set(minLevelToGiveHint, value, "Min Level To Give Hint: "); }
  // The caption is the field's own name here, so 90 is logged as "inGameInterstitialTimeInterval:
  // 90".
  void SetInGameInterstitialTimeInterval(std::int32_t value) {
    Set(inGameInterstitialTimeInterval, value, "inGameInterstitialTimeInterval: ");
  }
  void SetPopupInterstitialTimeInterval(std::int32_t value) {
    Set(popupInterstitialTimeInterval, value, "popupInterstitialTimeInterval: ");
  }
  void SetDelayBetweenInterstitial(std::int32_t value) { Set(delayBetweenInterstitial, value, "delayBetweenInterstitial: "); }
  void SetRateUsLevelInterval(std::int32_t value) { Set(rateUsLevelInterval, value, "Rate Us Level Interval: "); }

 private:
  // The field comes by non-const reference, which binds only to its exact type, so a switch can't
  // land in the number overload or the other way round.
  void Set(bool& field, bool value, std::string_view caption);
  void Set(std::int32_t& field, std::int32_t value, std::string_view caption);

  // These initial values hold until ReadFields or a setter writes the field.
  bool showRewarded = true;
  bool showInterstitial = true;
  bool showInGameInterstitial = true;
  bool showPausePopupInterstitial = true;
  bool showLevelPassInterstitial = true;
  bool activateFakeLeaderBoard = false;
  std::int32_t objectScalingTipsLevel = 10;
  std::int32_t objectScalingTipsDuration = 5;
  std::int32_t timeToWaitToGiveHint = 10;
  std::int32_t maxLevelToGiveHint = 8;
  std::int32_t minLevelToGiveHint = 2;
  std::int32_t inGameInterstitialTimeInterval = 120;  // seconds
  std::int32_t popupInterstitialTimeInterval = 40;    // seconds
  std::int32_t delayBetweenInterstitial = 20;         // seconds
  std::int32_t rateUsLevelInterval = 8;               // levels
};

}  // namespace Vessik::Ads
