#pragma once
// Ties a player board view (World or Country) to the player boards' service.
// When it starts it finds its view on its own object and listens for its
// board's completion; the World board also asks the service for its data
// (which, with the board switch off, runs the location lookup). A board of
// any other type does nothing. Its listening ends with it.
#include <cstdint>
#include <vector>

#include "foundation/Enums.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "level/LevelProgress.h"
#include "social/CountryFlagsStoredList.h"
#include "social/LeaderboardCardData.h"
#include "social/LeaderboardStoredDatas.h"
#include "social/PlayerProfile.h"

namespace Vessik::LeaderBoard {

class LeaderboardUIController;

class UserLeaderboardManager : public Engine::Component {
 public:
  void OnStart() override;

  // The player's card again, with the profile and the current level.
  void UpdatePlayerCard();
  void UpdateCards();
  void SetLeaderBoardTopList() {}
  void SetLeaderBoardNeighbourList() {}
  // The profile's rank from the server board's counts; nothing calls it.
  void SetPlayerRank();

  Enums::LeaderBoardType leaderBoardType = Enums::LeaderBoardType::World;
  Engine::ObjectRef<PlayerData::PlayerProfile> playerProfile;
  Engine::ObjectRef<Levels::LevelProgress> levelProgress;
  Engine::ObjectRef<CountryFlagsStoredList> countryFlagsStoredList;  // held
  Engine::ObjectRef<LeaderboardStoredDatas> leaderboardStoredDatas;
  std::vector<LeaderboardCardData> leaderboardCardDatas;  // never read
  std::vector<LeaderboardCardData> neighbourCardDatas;    // never read

 private:
  Engine::ObjectRef<LeaderboardUIController> _leaderboardUIController;  // found when it starts
  Engine::Connection completed;
};

}  // namespace Vessik::LeaderBoard
