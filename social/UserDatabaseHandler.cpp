#include "social/UserDatabaseHandler.h"

#include "social/LocationHelper.h"

namespace Vessik::LeaderBoard {

void UserDatabaseHandler::OnEnabled() {
  if (levelProgress) levelChanged = levelProgress->CurrentLevelChanged.Subscribe(*this, [this] { SaveData(); });
  if (playerProfile) nameChanged = playerProfile->UserNameChanged.Subscribe(*this, [this] { SaveData(); });
}

void UserDatabaseHandler::OnDisabled() {
  levelChanged = {};
  nameChanged = {};
}

void UserDatabaseHandler::GetLeaderBoardDatas() {
  if (!leaderboardStoredDatas) return;
  auto& stored = *leaderboardStoredDatas;
  if (remoteGameData && remoteGameData->ActivateFakeLeaderBoard()) {
    stored.OnWorldRankDatabaseReaderComplete.Invoke();
    stored.OnCountryRankDatabaseReaderComplete.Invoke();
    return;
  }
  stored.isGetWorldTopTenUsers = stored.isGetWorldUpperTreeUsers = stored.isGetWorldLowerTreeUsers = false;
  StartTask(WorldTask());
  stored.isGetCountryTopTenUsers = stored.isGetCountryUpperTreeUsers = stored.isGetCountryLowerTreeUsers = false;
  StartTask(CountryTask());
}

void UserDatabaseHandler::RunQueries(bool useLocation) {
  GetFirstTenUser(useLocation);
  GetUpperTreeUser(useLocation);
  GetLowerTreeUser(useLocation);
  GetUserCount();
}

Engine::Coroutine UserDatabaseHandler::WorldTask() {
  RunQueries(false);
  // A plain pointer in the condition: this compiler destroys a wait's temporary
  // condition twice when its capture has a destructor. Data assets outlive every task.
  LeaderboardStoredDatas* stored = leaderboardStoredDatas.Get();
  co_await Engine::Until{[stored] {
    return stored && stored->isGetWorldTopTenUsers && stored->isGetWorldUpperTreeUsers && stored->isGetWorldLowerTreeUsers;
  }};
  stored->OnWorldRankDatabaseReaderComplete.Invoke();
}

Engine::Coroutine UserDatabaseHandler::CountryTask() {
  if (auto* helper = LocationHelper::Instance()) co_await helper->SetCountry();
  RunQueries(true);
  // A plain pointer in the condition: this compiler destroys a wait's temporary
  // condition twice when its capture has a destructor. Data assets outlive every task.
  LeaderboardStoredDatas* stored = leaderboardStoredDatas.Get();
  co_await Engine::Until{[stored] {
    return stored && stored->isGetCountryTopTenUsers && stored->isGetCountryUpperTreeUsers &&
           stored->isGetCountryLowerTreeUsers;
  }};
  stored->OnCountryRankDatabaseReaderComplete.Invoke();
}

}  // namespace Vessik::LeaderBoard
