/*
 * Subscribes a player board to its completion, then lets the World board request the data, and
 * offers card and rank updates that do nothing while an object they need is unset.
 */
#include "social/UserLeaderboardManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "social/LeaderboardUIController.h"
#include "social/UserDatabaseHandler.h"

namespace Vessik::LeaderBoard {

using Enums::LeaderBoardType;

void UserLeaderboardManager::OnStart() {
  _leaderboardUIController = Owner().Get<LeaderboardUIController>();
  if (!leaderboardStoredDatas) return;
  if (leaderBoardType == LeaderBoardType::World) {
    completed = leaderboardStoredDatas->OnWorldRankDatabaseReaderComplete.Subscribe(*this, [this] { UpdateCards(); });
    // With the board switch on the completion arrives during this call, so subscribing later would
    // miss it.
    if (auto* service = UserDatabaseHandler::Instance()) service->GetLeaderBoardDatas();
  } else if (leaderBoardType == LeaderBoardType::Country) {
    completed = leaderboardStoredDatas->OnCountryRankDatabaseReaderComplete.Subscribe(*this, [this] { UpdateCards(); });
  }
}

void UserLeaderboardManager::UpdatePlayerCard() {
  if (_leaderboardUIController && playerProfile && levelProgress) {
    _leaderboardUIController->UpdateUserCard(*playerProfile, levelProgress->CurrentLevel());
  }
}

void UserLeaderboardManager::UpdateCards() { Engine::Log::Info("UpdateCards"); }

void UserLeaderboardManager::SetPlayerRank() {
  if (!playerProfile || !levelProgress || !leaderboardStoredDatas) return;
  std::int32_t users = leaderboardStoredDatas->userCount;
  std::int32_t best = leaderboardStoredDatas->bestScore;
  // The whole-number division comes first: level 12 with 5000 users and a best of 0, taken as
  // 1000, gives 12 * 5 = 60 ahead and rank 4940. With fewer users than best the quotient is 0, and
  // ahead then counts as 1.
  std::int32_t ahead = levelProgress->CurrentLevel() * (users / (best == 0 ? 1000 : best));
  playerProfile->SetPlayerRank(users - (ahead == 0 ? 1 : ahead));
}

}  // namespace Vessik::LeaderBoard
