#pragma once
// The player boards' service, wired for a server board this game does not
// have: its queries are empty and the flags they would set stay false.
// GetLeaderBoardDatas with the game parameter activateFakeLeaderBoard on
// raises the world and then the country completion at once; off, it starts
// a world task and a country task (the country one runs the location lookup
// first), each waiting on its query flags, which no query sets.
#include "economy/RemoteGameData.h"
#include "foundation/Singleton.h"
#include "foundation/UserData.h"
#include "level/LevelProgress.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "social/LeaderboardStoredDatas.h"
#include "social/PlayerProfile.h"

namespace Vessik::LeaderBoard {

class UserDatabaseHandler : public Core::Singleton<UserDatabaseHandler> {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

  void GetLeaderBoardDatas();
  // Heard on a level change and a name change; there is no board to tell.
  void SaveData() {}

  void GetUserCount() {}
  void IncreaseSavedUserDataCount() {}
  void IncreaseSavedUserCount(int tmpUserCount) {}
  void GetFirstTenUser(bool useLocation) {}
  void GetUpperTreeUser(bool useLocation) {}
  void GetLowerTreeUser(bool useLocation) {}

  Engine::ObjectRef<Core::UserData> userData;                   // held
  Engine::ObjectRef<Ads::RemoteGameData> remoteGameData;        // the board switch
  Engine::ObjectRef<PlayerData::PlayerProfile> playerProfile;   // heard for name changes
  Engine::ObjectRef<Levels::LevelProgress> levelProgress;       // heard for level changes
  Engine::ObjectRef<LeaderboardStoredDatas> leaderboardStoredDatas;

 private:
  Engine::Coroutine WorldTask();
  Engine::Coroutine CountryTask();
  void RunQueries(bool useLocation);

  Engine::Connection levelChanged;
  Engine::Connection nameChanged;
};

}  // namespace Vessik::LeaderBoard
