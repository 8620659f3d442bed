#pragma once
// Ties a team board view (TeamWorld or TeamCountry) to the team boards'
// service: wiring only, since the game has no team board. When it starts it
// listens for its board's completion and for "no team"; TeamWorld also asks
// the service. A board of any other type does nothing.
#include "foundation/Enums.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "social/CountryFlagsStoredList.h"
#include "social/LeaderboardStoredDatas.h"
#include "social/PlayerProfile.h"

namespace Vessik::LeaderBoard {

class LeaderboardUIController;

class TeamLeaderboardManager : public Engine::Component {
 public:
  void OnStart() override;

  void UpdateTeamCards();
  // No team: the neighbour list and the team's card go.
  void RemoveNeighbourList();
  void SetTeamRank() {}
  void UpdateTeamCard() {}
  void SetTeamLeaderBoardTopList() {}
  void SetTeamLeaderBoardNeighbourList() {}

  Enums::LeaderBoardType leaderBoardType = Enums::LeaderBoardType::TeamWorld;
  Engine::ObjectRef<PlayerData::PlayerProfile> playerProfile;         // held
  Engine::ObjectRef<CountryFlagsStoredList> countryFlagsStoredList;   // held
  Engine::ObjectRef<LeaderboardStoredDatas> leaderboardStoredDatas;

 private:
  Engine::ObjectRef<LeaderboardUIController> _leaderboardUIController;  // found when it starts
  Engine::Connection completed;
  Engine::Connection noTeam;
};

}  // namespace Vessik::LeaderBoard
