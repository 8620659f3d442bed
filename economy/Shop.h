#pragma once
// The shop's free gold and gold video. Free gold comes every
// freeGoldInterval seconds of wall-clock time after it was last taken (at
// once on the first run); gold videos are capped by the shared 24-hour log.
// - RemainingTime: seconds until the free gold is ready, the clock's
//   moment plus one interval minus now, truncated toward zero; recomputed at
//   start and then, while positive, once more than 1 s of game time has
//   passed since the last recompute in a frame. Once at 0 or below it stays
//   there until the gold is taken. It never shows more than one interval: a
//   moment up to a day ahead (the clock was set back) is kept, one further
//   ahead is damaged and becomes now.
// - GiveFreeGold: only while ready; the gold goes through Resource.Increase,
//   so a linked chest is fed, its coins fly to the gold counter, and the
//   clock restarts now.
// - ShowRewardedAdToAddGold: refused once the window's count has reached
//   the maximum (no ad is asked for); otherwise the loading circle shows until the video reports back, and a
//   paid video is recorded in the log before its gold is added and its coins fly.
#include <cstdint>

#include "economy/FreeGoldLog.h"
#include "economy/Resource.h"
#include "economy/WatchedRewardedAdsLog.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ObjectRef.h"

namespace Vessik::Economy {

class Shop : public Engine::Component {
 public:
  void OnStart() override;
  void OnFrame() override;

  void GiveFreeGold(std::int32_t amount);
  void ShowRewardedAdToAddGold(std::int32_t amount);
  // Moves the free-gold clock so that 3 s remain (a testing aid bound in the scene).
  void TakeToLastThreeSeconds();

  std::int32_t RemainingTime() const { return _remainingTime; }  // seconds
  Engine::Event<> RemainingTimeChanged;

  Engine::ObjectRef<Engine::SceneObject> loadingCircle;      // shown while a video is fetched
  Engine::ObjectRef<WatchedRewardedAdsLog> rewardedAdsLog;  // the gold-video cap
  Engine::ObjectRef<Resource> gold;
  Engine::ObjectRef<FreeGoldLog> freeGoldLog;
  std::int32_t freeGoldInterval = 21600;  // seconds (6 hours)

 private:
  void SetRemainingTime();
  void StoreRemainingTime(std::int32_t seconds);

  float _lastTime = 0;              // game time of the last timed recompute
  std::int32_t _remainingTime = 0;  // seconds
};

}  // namespace Vessik::Economy
