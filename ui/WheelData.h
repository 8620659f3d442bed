#pragma once
// One prize of the prize wheel, as the prize list authors it. The wheel's
// reward kinds are its own, apart from the store's. An unknown kind in the
// list reads as Fail, so a mistyped prize grants nothing.
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Vessik::UI {

enum class RewardType : std::int32_t {
  Gold = 0,
  Hint = 1,
  FreezeTime = 2,
  Magnet = 3,
  ExtraTime = 4,
  QuadBoost = 5,
  UnlimitedLives = 6,
  Life = 7,
  Fail = 8,
};
NLOHMANN_JSON_SERIALIZE_ENUM(RewardType, {{RewardType::Fail, "Fail"},
                                          {RewardType::Gold, "Gold"},
                                          {RewardType::Hint, "Hint"},
                                          {RewardType::FreezeTime, "FreezeTime"},
                                          {RewardType::Magnet, "Magnet"},
                                          {RewardType::ExtraTime, "ExtraTime"},
                                          {RewardType::QuadBoost, "QuadBoost"},
                                          {RewardType::UnlimitedLives, "UnlimitedLives"},
                                          {RewardType::Life, "Life"}})

std::string_view ToString(RewardType type);

struct WheelData {
  RewardType rewardType = RewardType::Fail;
  std::string ıcon;    // the drawing's name
  std::string label;
  std::int32_t amount = 0;  // minutes for UnlimitedLives, a count otherwise
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(WheelData, rewardType, ıcon, label, amount)

}  // namespace Vessik::UI
