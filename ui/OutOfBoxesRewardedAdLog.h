#pragma once
// When the rack was last cleared by a video (UTC). The out-of-boxes popup
// favours the video while more than refreshTimeInMinutes have passed since.
// A fresh file holds the earliest date, so a new player is offered the video.
// Every set stores, raises RewardGivenTimeChanged and saves; loading raises
// it too.
// Payload: the date as int64 in the binary date form.
#include <cstdint>
#include <string>

#include "foundation/StoredScriptableObject.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Event.h"

namespace Vessik::UI {

class OutOfBoxesRewardedAdLog : public Core::StoredScriptableObject {
 public:
  void ReadFields(Engine::AssetFields& fields) override;
  void OnEnabled() override;

  Engine::DateTime LastRewardGivenTime() const { return _lastRewardGivenTime; }
  void SetLastRewardGivenTime(Engine::DateTime value);
  bool ShouldPrioritizeAds() const;
  // "hh:mm:ss" until the video is favoured again; "00:00:00" once it is.
  std::string GetRemainingTime() const;

  Engine::Event<> RewardGivenTimeChanged;

 private:
  std::int32_t refreshTimeInMinutes = 480;                               // authored
  Engine::DateTime _lastRewardGivenTime = Engine::DateTime::MinValue();  // stored
};

}  // namespace Vessik::UI
