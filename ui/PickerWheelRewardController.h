#pragma once
// Grants a prize of the wheel, always by adding: gold and lives through
// Increase (nothing at their maximum), a power-up's count, all four
// power-ups for QuadBoost (hint, freeze, magnet, extra time), minutes of
// unlimited lives (longer when a period runs, else a new one from now);
// Fail grants nothing.
#include "economy/PowerUp.h"
#include "economy/Resource.h"
#include "economy/UnlimitedLives.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "ui/WheelData.h"

namespace Vessik::UI {

class PickerWheelRewardController : public Engine::Component {
 public:
  void SetReward(const WheelData& data);

  Engine::ObjectRef<Economy::Resource> gold;
  Engine::ObjectRef<Economy::PowerUp> hint;
  Engine::ObjectRef<Economy::PowerUp> freezeTime;
  Engine::ObjectRef<Economy::PowerUp> magnet;
  Engine::ObjectRef<Economy::PowerUp> extraTime;
  Engine::ObjectRef<Economy::UnlimitedLives> unlimitedLives;
  Engine::ObjectRef<Economy::Resource> life;
};

}  // namespace Vessik::UI
