#pragma once
// Where the player is, as the last location lookup found it, and the state a
// server board would keep. Its setters store without saving: only SaveData
// writes the file. Reading goes field by field: one that does not read logs
// "Error loading data " with the reason, keeps its value, and the next goes on.
// Payload: bool saveUserDataFirstTime, text city, text country, text
// countryCode, text teamId.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/StoredScriptableObject.h"
#include "platform/engine/Event.h"
#include "social/LeaderboardTeam.h"

namespace Vessik::LeaderBoard {

class LeaderboardStoredDatas : public Core::StoredScriptableObject {
 public:
  void ReadFields(Engine::AssetFields& fields) override;
  void OnEnabled() override;

  void SaveData();

  bool SaveUserDataFirstTime() const { return saveUserDataFirstTime; }
  void SetSaveUserDataFirstTime(bool value) { saveUserDataFirstTime = value; }
  const std::string& City() const { return city; }
  void SetCity(std::string value) { city = std::move(value); }
  const std::string& Country() const { return country; }
  // Raises OnCountryChanged once the value is stored.
  void SetCountry(std::string value);
  const std::string& CountryCode() const { return countryCode; }
  void SetCountryCode(std::string value) { countryCode = std::move(value); }
  const std::string& TeamId() const { return teamId; }
  void SetTeamId(std::string value) { teamId = std::move(value); }

  Engine::Event<> OnWorldRankDatabaseReaderComplete;
  Engine::Event<> OnCountryRankDatabaseReaderComplete;
  Engine::Event<> OnWorldTeamRankDatabaseReaderComplete;
  Engine::Event<> OnCountryTeamRankDatabaseReaderComplete;
  Engine::Event<> OnUserTeamIsNullOrEmpty;
  Engine::Event<> OnCountryChanged;

  // What the board's queries would fill; never filled in this game.
  std::vector<User> firstTenUsers, upperTreeUsers, lowerTreeUsers;
  std::vector<Team> firstTenTeams, upperTreeTeams, lowerTreeTeams;
  bool isGetWorldTopTenUsers = false, isGetWorldUpperTreeUsers = false, isGetWorldLowerTreeUsers = false;
  bool isGetCountryTopTenUsers = false, isGetCountryUpperTreeUsers = false, isGetCountryLowerTreeUsers = false;
  bool isGetWorldTopTenTeams = false, isGetTeamData = false, isGetWorldUpperTreeTeams = false,
       isGetWorldLowerTreeTeams = false;
  bool isGetCountryTopTenTeams = false, isGetCountryUpperTreeTeams = false, isGetCountryLowerTreeTeams = false;
  std::int32_t bestScore = 0;
  std::int32_t userCount = 10000;
  bool isUserInFirstTen = false, isUserInFirstTenInCountry = false;
  std::int32_t teamBestScore = 0;
  std::int32_t teamCount = 1000;
  std::int32_t teamRank = 100;
  bool isTeamInFirstTen = false, isTeamInFirstTenInCountry = false;
  const Team* userTeam = nullptr;  // none

 private:
  bool saveUserDataFirstTime = false;  // stored
  std::string city;                    // stored
  std::string country;                 // stored: the country's display name
  std::string countryCode;             // stored: two lower-case letters
  std::string teamId;                  // stored; never set in this game
};

}  // namespace Vessik::LeaderBoard
