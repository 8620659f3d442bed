#pragma once
// The gold-for-video offer of the in-level popups: within the daily cap of
// gold videos, the loading circle shows until the video reports back; a paid
// video records its time in the cap, adds `amount` gold, runs `paid` and
// sends "rew_coin". The grant holds only assets and references, so a popup
// gone meanwhile is harmless.
#include <cstdint>
#include <functional>

#include "economy/Resource.h"
#include "economy/WatchedRewardedAdsLog.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"

namespace Vessik::UI {

void ShowGoldVideo(const Engine::ObjectRef<Engine::SceneObject>& loadingCircle,
                   const Engine::ObjectRef<Economy::WatchedRewardedAdsLog>& rewardedAdsLog,
                   const Engine::ObjectRef<Economy::Resource>& gold, std::int32_t amount,
                   std::function<void()> paid = nullptr);

}  // namespace Vessik::UI
