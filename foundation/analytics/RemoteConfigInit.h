#pragma once
// Holds the game's tunable data assets for a remote configuration the game
// does not fetch: its start is empty, so every asset keeps its stored or
// authored values. The references are held, never read.
#include "platform/engine/Component.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/ObjectRef.h"

namespace Vessik::Analytics {

class DynamicLinkReceiver;

class RemoteConfigInit : public Engine::Component {
 public:
  Engine::ObjectRef<DynamicLinkReceiver> dynamicLinkReceiver;
  Engine::ObjectRef<Engine::DataAsset> remoteGameData;
  Engine::ObjectRef<Engine::DataAsset> toyScaleData;
  Engine::ObjectRef<Engine::DataAsset> difficultyPatternData;
  Engine::ObjectRef<Engine::DataAsset> levelDataLogger;
  Engine::ObjectRef<Engine::DataAsset> piggyBankLevelData;
  Engine::ObjectRef<Engine::DataAsset> skillRankData;
  Engine::ObjectRef<Engine::DataAsset> shopData;
  Engine::ObjectRef<Engine::DataAsset> userData;
  Engine::ObjectRef<Engine::DataAsset> revenue;
  Engine::ObjectRef<Engine::DataAsset> claimStarPopupLogger;
};

}  // namespace Vessik::Analytics
