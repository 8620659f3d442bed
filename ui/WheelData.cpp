/*
 * Names each prize kind with the same strings as the JSON mapping, so a new kind needs adding in
 * both.
 */
#include "ui/WheelData.h"

namespace Vessik::UI {

std::string_view ToString(RewardType type) {
  switch (type) {
    case RewardType::Gold: return "Gold";
    case RewardType::Hint: return "Hint";
    case RewardType::FreezeTime: return "FreezeTime";
    case RewardType::Magnet: return "Magnet";
    case RewardType::ExtraTime: return "ExtraTime";
    case RewardType::QuadBoost: return "QuadBoost";
    case RewardType::UnlimitedLives: return "UnlimitedLives";
    case RewardType::Life: return "Life";
    case RewardType::Fail: return "Fail";
  }
  // Reached only by a value outside the enumerators, such as a cast integer.
  return "Fail";
}

}  // namespace Vessik::UI
