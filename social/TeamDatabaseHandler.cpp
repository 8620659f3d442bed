#include "social/TeamDatabaseHandler.h"

#include "social/LocationHelper.h"

namespace Vessik::LeaderBoard {

void TeamDatabaseHandler::GetLeaderBoardDatas() {
  if (!leaderboardStoredDatas) return;
  auto& stored = *leaderboardStoredDatas;
  if (remoteGameData && remoteGameData->ActivateFakeLeaderBoard()) {
    stored.OnWorldTeamRankDatabaseReaderComplete.Invoke();
    stored.OnCountryTeamRankDatabaseReaderComplete.Invoke();
    return;
  }
  if (stored.TeamId().empty()) {
    stored.isGetWorldTopTenTeams = false;
    StartTask(WorldTopTenTask());
    return;
  }
  stored.isGetWorldTopTenTeams = stored.isGetWorldUpperTreeTeams = stored.isGetWorldLowerTreeTeams = false;
  stored.isGetTeamData = false;
  StartTask(WorldTask());
}

void TeamDatabaseHandler::GetCountryTopTenLeaderboardDatas() {
  if (!leaderboardStoredDatas) return;
  leaderboardStoredDatas->isGetCountryTopTenTeams = false;
  StartTask(CountryTopTenTask());
}

void TeamDatabaseHandler::GetCountryLeaderBoardDatas() {
  if (!leaderboardStoredDatas) return;
  auto& stored = *leaderboardStoredDatas;
  stored.isGetCountryTopTenTeams = stored.isGetCountryUpperTreeTeams = stored.isGetCountryLowerTreeTeams = false;
  StartTask(CountryTask());
}

void TeamDatabaseHandler::RunQueries(bool useLocation) {
  GetFirstTenTeams(useLocation);
  GetUpperTreeTeams(useLocation);
  GetLowerTreeTeams(useLocation);
  GetTeamCount();
}

Engine::Coroutine TeamDatabaseHandler::WorldTopTenTask() {
  GetFirstTenTeams(false);
  // A plain pointer in the condition: this compiler destroys a wait's temporary
  // condition twice when its capture has a destructor. Data assets outlive every task.
  LeaderboardStoredDatas* stored = leaderboardStoredDatas.Get();
  co_await Engine::Until{[stored] { return stored && stored->isGetWorldTopTenTeams; }};
  stored->OnWorldTeamRankDatabaseReaderComplete.Invoke();
  stored->OnUserTeamIsNullOrEmpty.Invoke();
  GetCountryTopTenLeaderboardDatas();
}

Engine::Coroutine TeamDatabaseHandler::CountryTopTenTask() {
  GetFirstTenTeams(true);
  // A plain pointer in the condition: this compiler destroys a wait's temporary
  // condition twice when its capture has a destructor. Data assets outlive every task.
  LeaderboardStoredDatas* stored = leaderboardStoredDatas.Get();
  co_await Engine::Until{[stored] { return stored && stored->isGetCountryTopTenTeams; }};
  stored->OnCountryTeamRankDatabaseReaderComplete.Invoke();
  stored->OnUserTeamIsNullOrEmpty.Invoke();
}

Engine::Coroutine TeamDatabaseHandler::WorldTask() {
  RunQueries(false);
  // A plain pointer in the condition: this compiler destroys a wait's temporary
  // condition twice when its capture has a destructor. Data assets outlive every task.
  LeaderboardStoredDatas* stored = leaderboardStoredDatas.Get();
  co_await Engine::Until{[stored] {
    return stored && stored->isGetWorldTopTenTeams && stored->isGetWorldUpperTreeTeams &&
           stored->isGetWorldLowerTreeTeams && stored->isGetTeamData;
  }};
  stored->OnWorldTeamRankDatabaseReaderComplete.Invoke();
  GetCountryLeaderBoardDatas();
}

Engine::Coroutine TeamDatabaseHandler::CountryTask() {
  if (auto* helper = LocationHelper::Instance()) co_await helper->SetCountry();
  RunQueries(true);
  // A plain pointer in the condition: this compiler destroys a wait's temporary
  // condition twice when its capture has a destructor. Data assets outlive every task.
  LeaderboardStoredDatas* stored = leaderboardStoredDatas.Get();
  co_await Engine::Until{[stored] {
    return stored && stored->isGetCountryTopTenTeams && stored->isGetCountryUpperTreeTeams &&
           stored->isGetCountryLowerTreeTeams && stored->isGetTeamData;
  }};
  stored->OnCountryTeamRankDatabaseReaderComplete.Invoke();
}

}  // namespace Vessik::LeaderBoard
