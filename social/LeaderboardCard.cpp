/*
 * Puts one row's picture, name, level and rank into the widgets of a leaderboard card. Each widget
 * reference is tested before use, so a card that lacks some still shows the rest. The rank text
 * also acts as state, since SetPlayerCardData reads it before deciding whether to replace it.
 */
#include "social/LeaderboardCard.h"

#include <charconv>

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

namespace Vessik::LeaderBoard {

namespace {
// A text that is no whole number reads as 0.
std::int64_t NumberIn(const std::string& text) {
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end test refuses trailing characters: "12a" parses as 12 but stops early, so it gives 0.
  // An empty text, a leading plus sign or a number too large for 64 bits gives 0 as well.
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}
}  // namespace

void LeaderboardCard::Init(const LeaderboardCardData& row) {
  if (AvatarImage && AvatarImage->sprite) {
    // A row without a picture clears the sprite, so the next Init on this card takes the logging
    // branch.
    AvatarImage->sprite = row.avatarImage;
  } else {
    Engine::Log::Error("Sprite null: " + Owner().Name());
  }
  if (AvatarNameText) AvatarNameText->text = row.userId;
  if (ScoreValueText) ScoreValueText->text = std::to_string(row.level);
  if (CrownValueText) CrownValueText->text = std::to_string(row.rank);
}

void LeaderboardCard::SetPlayerCardData(const PlayerData::PlayerProfile& profile, std::int32_t level) {
  if (AvatarImage) AvatarImage->sprite = profile.UserAvatar() ? profile.UserAvatar()->Sprite() : nullptr;
  if (AvatarNameText) AvatarNameText->text = profile.UserName();
  // With a player rank of 250, a text of "11" becomes "250" while "10" stays.
  if (CrownValueText && NumberIn(CrownValueText->text) > 10) CrownValueText->text = std::to_string(profile.PlayerRank());
  if (ScoreValueText) ScoreValueText->text = std::to_string(level);
}

void LeaderboardCard::SetCrownValueText(const std::string& text) {
  if (CrownValueText) CrownValueText->text = text;
}

std::string LeaderboardCard::GetCrownTextValue() const { return CrownValueText ? CrownValueText->text : std::string(); }

void LeaderboardCard::SetPlayerCardRankTextSize(float size) {
  if (CrownValueText) CrownValueText->fontSize = size;
}

float LeaderboardCard::GetPlayerCardRankTextSize() const { return CrownValueText ? CrownValueText->fontSize : 0; }

void LeaderboardCard::SetCrownImageSprite(std::shared_ptr<const Engine::Widgets::Sprite> sprite) {
  if (CrownImage) CrownImage->sprite = std::move(sprite);
}

std::shared_ptr<const Engine::Widgets::Sprite> LeaderboardCard::GetCrownImageSource() const {
  return CrownImage ? CrownImage->sprite : nullptr;
}

}  // namespace Vessik::LeaderBoard
