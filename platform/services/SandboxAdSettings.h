#pragma once
// How the sandbox ad service behaves, authored so a person can walk every
// road of the game's ads: initialisation that succeeds, fails or is slow,
// loads with a latency and a fill rate, videos watched to the end or closed
// early, and a reward that some services report only after the close.
// All times are real seconds. A value out of range is an error naming the
// file and the field, and the field keeps its default.
#include <string>

#include "platform/engine/DataAsset.h"

namespace Vessik::Engine::Services {

class SandboxAdSettings : public DataAsset {
 public:
  static constexpr const char* AssetName = "SandboxAdSettings";
  enum class Initialization { Succeed, Fail, Slow };

  void ReadFields(AssetFields& fields) override;

  Initialization initialization = Initialization::Succeed;  // authored as "succeed", "fail" or "slow"
  double initializationSeconds = 3;  // a slow initialisation takes this long; at least 0
  double fillRate = 1;               // share of loads that bring an ad; 0 to 1
  double loadSeconds = 1;            // latency of every load; at least 0
  double showSeconds = 5;            // an ad stays on screen this long; at least 0
  bool videoWatchedToEnd = true;     // false: the player closes videos before their reward
  bool rewardAfterHidden = false;    // true: the reward is reported just after the close
};

}  // namespace Vessik::Engine::Services
