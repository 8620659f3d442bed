#pragma once
// The team boards' service, wired as the player boards' is (see
// UserDatabaseHandler): the switch on raises the world and country team
// completions at once; off, its tasks wait on query flags no query sets.
#include "economy/RemoteGameData.h"
#include "foundation/Singleton.h"
#include "foundation/UserData.h"
#include "level/LevelProgress.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/ObjectRef.h"
#include "social/LeaderboardStoredDatas.h"
#include "social/PlayerProfile.h"

namespace Vessik::LeaderBoard {

class TeamDatabaseHandler : public Core::Singleton<TeamDatabaseHandler> {
 public:
  void GetLeaderBoardDatas();
  void GetCountryTopTenLeaderboardDatas();
  void GetCountryLeaderBoardDatas();
  void UpdateTeamScore() {}

  void GetTeamCount() {}
  void GetTeamData() {}
  void GetFirstTenTeams(bool useLocation) {}
  void GetUpperTreeTeams(bool useLocation) {}
  void GetLowerTreeTeams(bool useLocation) {}
  void CreateTeam() {}
  void IncreaseSavedTeamDataCount() {}
  void IncreaseSavedTeamCount(int tmpTeamCount) {}

  Engine::ObjectRef<Core::UserData> userData;                  // held
  Engine::ObjectRef<Ads::RemoteGameData> remoteGameData;       // the board switch
  Engine::ObjectRef<PlayerData::PlayerProfile> playerProfile;  // held
  Engine::ObjectRef<Levels::LevelProgress> levelProgress;      // held
  Engine::ObjectRef<LeaderboardStoredDatas> leaderboardStoredDatas;

 private:
  Engine::Coroutine WorldTopTenTask();
  Engine::Coroutine CountryTopTenTask();
  Engine::Coroutine WorldTask();
  Engine::Coroutine CountryTask();
  void RunQueries(bool useLocation);
};

}  // namespace Vessik::LeaderBoard
