/*
 * Maps the prize's type to one referenced economy asset and adds its amount through one of the two
 * Add overloads: power-ups are read and set, resources are increased. An unassigned reference
 * makes that grant a silent no-op.
 */
#include "ui/PickerWheelRewardController.h"

#include <algorithm>
#include <limits>

namespace Vessik::UI {

namespace {
void Add(const Engine::ObjectRef<Economy::PowerUp>& powerUp, std::int32_t amount) {
  // The sum is formed in 64 bits, so a count near the 32-bit limit cannot overflow in the
  // addition.
  if (powerUp) powerUp->SetCount(static_cast<std::int64_t>(powerUp->Count()) + amount);
}
void Add(const Engine::ObjectRef<Economy::Resource>& resource, std::int32_t amount) {
  if (resource) resource->Increase(amount);
}
}  // namespace

void PickerWheelRewardController::SetReward(const WheelData& data) {
  switch (data.rewardType) {
    case RewardType::Gold: Add(gold, data.amount); break;
    case RewardType::Hint: Add(hint, data.amount); break;
    case RewardType::FreezeTime: Add(freezeTime, data.amount); break;
    case RewardType::Magnet: Add(magnet, data.amount); break;
    case RewardType::ExtraTime: Add(extraTime, data.amount); break;
    case RewardType::QuadBoost:
      for (const auto* powerUp : {&hint, &freezeTime, &magnet, &extraTime}) Add(*powerUp, data.amount);
      break;
    case RewardType::UnlimitedLives:
      if (unlimitedLives) {
        // Minutes become seconds in 64 bits before the clamp: 30 gives 1800, a negative amount
        // gives 0, and 35791395 or more is held at the 32-bit maximum.
        const std::int64_t seconds = static_cast<std::int64_t>(data.amount) * 60;
        unlimitedLives->AddUnlimitedLives(static_cast<std::int32_t>(
            std::clamp<std::int64_t>(seconds, 0, std::numeric_limits<std::int32_t>::max())));
      }
      break;
    case RewardType::Life: Add(life, data.amount); break;
    case RewardType::Fail: break;
  }
}

}  // namespace Vessik::UI
