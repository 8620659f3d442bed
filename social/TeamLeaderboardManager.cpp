/*
 * Hooks a team board view to the events of the shared stored data before asking the service for
 * anything, and trims the view when there is no team.
 */
#include "social/TeamLeaderboardManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "social/LeaderboardUIController.h"
#include "social/TeamDatabaseHandler.h"

namespace Vessik::LeaderBoard {

using Enums::LeaderBoardType;

void TeamLeaderboardManager::OnStart() {
  _leaderboardUIController = Owner().Get<LeaderboardUIController>();
  if (!leaderboardStoredDatas) return;
  auto& stored = *leaderboardStoredDatas;
  if (leaderBoardType != LeaderBoardType::TeamWorld && leaderBoardType != LeaderBoardType::TeamCountry) return;
  auto& event = leaderBoardType == LeaderBoardType::TeamWorld ? stored.OnWorldTeamRankDatabaseReaderComplete
                                                              : stored.OnCountryTeamRankDatabaseReaderComplete;
  completed = event.Subscribe(*this, [this] { UpdateTeamCards(); });
  // Only the service's two top-ten tasks raise this. GetLeaderBoardDatas leads to them for an
  // empty TeamId alone, and not with the board switch on.
  noTeam = stored.OnUserTeamIsNullOrEmpty.Subscribe(*this, [this] { RemoveNeighbourList(); });
  if (leaderBoardType == LeaderBoardType::TeamWorld) {
    // Has to follow the subscriptions: with the board switch on, both completions are raised
    // inside this call.
    if (auto* service = TeamDatabaseHandler::Instance()) service->GetLeaderBoardDatas();
  }
}

void TeamLeaderboardManager::UpdateTeamCards() { Engine::Log::Info("UpdateTeamCards"); }

void TeamLeaderboardManager::RemoveNeighbourList() {
  if (!_leaderboardUIController) return;
  _leaderboardUIController->RemoveNeighbourList();
  _leaderboardUIController->RemoveTeamCard();
}

}  // namespace Vessik::LeaderBoard
