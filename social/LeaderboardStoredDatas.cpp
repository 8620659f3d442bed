/*
 * Loads and saves the player's place as a binary record whose fields carry no names, so OnEnabled
 * and SaveData must keep the same field order and types.
 */
#include "social/LeaderboardStoredDatas.h"

#include <exception>
#include <functional>

#include "platform/engine/Log.h"

namespace Vessik::LeaderBoard {

void LeaderboardStoredDatas::ReadFields(Engine::AssetFields& fields) {
  fields("saveUserDataFirstTime", saveUserDataFirstTime)("city", city)("country", country)("countryCode", countryCode)(
      "teamId", teamId);
}

void LeaderboardStoredDatas::OnEnabled() {
  SetFilePaths();
  Load([this](Engine::BinaryReader& reader) {
    // Each read gets its own catch, so a failure does not escape the load callback and skip the
    // fields after it.
    auto field = [](const std::function<void()>& read) {
      try {
        read();
      } catch (const std::exception& failure) {
        Engine::Log::Info(std::string("Error loading data ") + failure.what());
      }
    };
    field([&] { saveUserDataFirstTime = reader.ReadBoolean(); });
    field([&] { city = reader.ReadString(); });
    field([&] { country = reader.ReadString(); });
    field([&] { countryCode = reader.ReadString(); });
    field([&] { teamId = reader.ReadString(); });
  });
}

void LeaderboardStoredDatas::SaveData() {
  Save([this](Engine::BinaryWriter& writer) {
    writer.WriteBoolean(saveUserDataFirstTime);
    writer.WriteString(city);
    writer.WriteString(country);
    writer.WriteString(countryCode);
    writer.WriteString(teamId);
  });
}

void LeaderboardStoredDatas::SetCountry(std::string value) {
  country = std::move(value);
  // Raised after the assignment so that handlers calling Country() get the new text; it is raised
  // even when the value is unchanged.
  OnCountryChanged.Invoke();
}

}  // namespace Vessik::LeaderBoard
