#pragma once
// One row of the on-device board. The two pictures are run-time references:
// the stored text keeps only their drawing names, and every run rebuilds its
// rows before a screen shows them.
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/ui/Sprite.h"

namespace Vessik::LeaderBoard {

struct LeaderboardCardData {
  std::string userId;       // the row's display name
  std::string avatarName;   // never set
  std::shared_ptr<const Engine::Widgets::Sprite> avatarImage;  // an avatar of the catalogue
  std::shared_ptr<const Engine::Widgets::Sprite> countryFlag;  // never set
  std::int32_t rank = 0;    // 0: no rank given
  std::int32_t level = 0;

  // Keys in the order userId, avatarName, avatarImage, countryFlag, rank, level.
  nlohmann::ordered_json ToJson() const;
  // Throws nlohmann::json::exception when `json` is no row.
  static LeaderboardCardData FromJson(const nlohmann::json& json);
};

}  // namespace Vessik::LeaderBoard
