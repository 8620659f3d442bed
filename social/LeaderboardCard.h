#pragma once
// One row view of the leaderboard page: avatar, name, level and rank beside a
// crown. Init shows a generated row; SetPlayerCardData shows the player. The
// player's rank is written only while the card's rank text reads a number
// above 10, so a card authored to read 3 keeps 3 (a text that is no number
// counts as not above 10).
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "social/LeaderboardCardData.h"
#include "social/LeaderboardTeam.h"
#include "social/PlayerProfile.h"

namespace Vessik::LeaderBoard {

class LeaderboardCard : public Engine::Component {
 public:
  // A view without a picture logs "Sprite null: " and keeps showing none.
  void Init(const LeaderboardCardData& row);
  void SetPlayerCardData(const PlayerData::PlayerProfile& profile, std::int32_t level);
  void SetTeamCardData(const Team& team, std::int32_t teamRank,
                       const std::shared_ptr<const Engine::Widgets::Sprite>& flag) {}

  void SetCrownValueText(const std::string& text);
  std::string GetCrownTextValue() const;
  void SetPlayerCardRankTextSize(float size);
  float GetPlayerCardRankTextSize() const;
  void SetCrownImageSprite(std::shared_ptr<const Engine::Widgets::Sprite> sprite);
  std::shared_ptr<const Engine::Widgets::Sprite> GetCrownImageSource() const;

  Engine::ObjectRef<Engine::Widgets::Image> AvatarImage;
  Engine::ObjectRef<Engine::Widgets::Text> AvatarNameText;
  Engine::ObjectRef<Engine::Widgets::Text> ScoreValueText;  // the level
  Engine::ObjectRef<Engine::Widgets::Text> CrownValueText;  // the rank
  Engine::ObjectRef<Engine::Widgets::Image> CrownImage;
  Engine::ObjectRef<Engine::Widgets::Image> CountryFlag;    // never set
};

}  // namespace Vessik::LeaderBoard
