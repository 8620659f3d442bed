/*
 * Turns one board row into JSON and back, with each picture replaced by its drawing name on the
 * way out and looked up again among the current drawings on the way in.
 */
#include "social/LeaderboardCardData.h"

#include "platform/render/SpriteDrawings.h"

namespace Vessik::LeaderBoard {

namespace {
// No picture becomes JSON null, so the key is still written; PictureNamed turns that null back
// into no picture.
nlohmann::ordered_json PictureName(const std::shared_ptr<const Engine::Widgets::Sprite>& sprite) {
  return sprite ? nlohmann::ordered_json(sprite->name) : nlohmann::ordered_json();
}
std::shared_ptr<const Engine::Widgets::Sprite> PictureNamed(const nlohmann::json& name) {
  auto* drawings = Engine::Render::SpriteDrawings::Current();
  if (!name.is_string() || !drawings || !drawings->Find(name.get<std::string>())) return nullptr;
  return drawings->SpriteNamed(name.get<std::string>());
}
}  // namespace

nlohmann::ordered_json LeaderboardCardData::ToJson() const {
  nlohmann::ordered_json json;
  json["userId"] = userId;
  json["avatarName"] = avatarName;
  json["avatarImage"] = PictureName(avatarImage);
  json["countryFlag"] = PictureName(countryFlag);
  json["rank"] = rank;
  json["level"] = level;
  return json;
}

LeaderboardCardData LeaderboardCardData::FromJson(const nlohmann::json& json) {
  LeaderboardCardData row;
  // Reading with at makes userId, rank and level required, while the keys read with value may be
  // absent.
  row.userId = json.at("userId").get<std::string>();
  row.avatarName = json.value("avatarName", std::string());
  row.avatarImage = PictureNamed(json.value("avatarImage", nlohmann::json()));
  row.countryFlag = PictureNamed(json.value("countryFlag", nlohmann::json()));
  row.rank = json.at("rank").get<std::int32_t>();
  row.level = json.at("level").get<std::int32_t>();
  return row;
}

}  // namespace Vessik::LeaderBoard
