/*
 * Writes the whole board record as one JSON text and reads it back member by member. Reading
 * starts from a record with default values and overwrites only what can be read, so one damaged
 * member does not cost the others. JSON failures go into the caller's list instead of being
 * thrown.
 */
#include "social/LeaderboardData.h"

#include <functional>

namespace Vessik::LeaderBoard {

namespace {
nlohmann::ordered_json RowsJson(const std::vector<LeaderboardCardData>& rows) {
  auto json = nlohmann::ordered_json::array();
  for (const auto& row : rows) json.push_back(row.ToJson());
  return json;
}
std::vector<LeaderboardCardData> RowsFrom(const nlohmann::json& json) {
  std::vector<LeaderboardCardData> rows;
  // The conversion throws when the value is no array, and FromJson throws on a bad row, so one bad
  // row loses the whole list instead of leaving a partial one.
  for (const auto& row : json.get<std::vector<nlohmann::json>>()) rows.push_back(LeaderboardCardData::FromJson(row));
  return rows;
}
}  // namespace

std::string LeaderboardData::ToJsonText() const {
  nlohmann::ordered_json json;
  json["topTenDatas"] = RowsJson(topTenDatas);
  json["neighbourDatas"] = RowsJson(neighbourDatas);
  json["buySpecial"] = buySpecial;
  json["buyDiamond"] = buyDiamond;
  json["hasInit"] = hasInit;
  json["lastLevel"] = lastLevel;
  json["playerRank"] = playerRank;
  return json.dump();
}

LeaderboardData LeaderboardData::FromJsonText(const std::string& text, std::vector<std::string>& problems) {
  LeaderboardData record;
  // With exceptions turned off, malformed text yields a discarded value, which the object test
  // below catches.
  auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) {
    problems.push_back("the text is no JSON object");
    return record;
  }
  auto member = [&](const char* key, const std::function<void(const nlohmann::json&)>& read) {
    try {
      // A missing key throws here too. If lastLevel holds the text "7", the read throws, the
      // record keeps 0 and a problem starting with "lastLevel: " is added.
      read(json.at(key));
    } catch (const nlohmann::json::exception& failure) {
      problems.push_back(std::string(key) + ": " + failure.what());
    }
  };
  // The offer flags first: they are what a damaged record must not lose.
  member("buySpecial", [&](const auto& value) { record.buySpecial = value.template get<bool>(); });
  member("buyDiamond", [&](const auto& value) { record.buyDiamond = value.template get<bool>(); });
  member("topTenDatas", [&](const auto& value) { record.topTenDatas = RowsFrom(value); });
  member("neighbourDatas", [&](const auto& value) { record.neighbourDatas = RowsFrom(value); });
  member("hasInit", [&](const auto& value) { record.hasInit = value.template get<bool>(); });
  member("lastLevel", [&](const auto& value) { record.lastLevel = value.template get<std::int32_t>(); });
  member("playerRank", [&](const auto& value) { record.playerRank = value.template get<std::int32_t>(); });
  return record;
}

}  // namespace Vessik::LeaderBoard
