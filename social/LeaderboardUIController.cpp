/*
 * Fills one leaderboard view from the profile manager's shared data. OnStart launches a task that
 * waits for the manager, asks for the rows, then fills the cards, the player's card and the arrow
 * without a further wait. The remaining methods change or remove parts of the view and skip
 * references that are not set.
 */
#include "social/LeaderboardUIController.h"

#include <algorithm>

#include "platform/engine/Transform.h"
#include "social/PlayerProfileManager.h"

namespace Vessik::LeaderBoard {

using PlayerData::PlayerProfileManager;

void LeaderboardUIController::OnStart() { StartTask(RefreshLeaderboard()); }

Engine::Coroutine LeaderboardUIController::RefreshLeaderboard() {
  co_await Engine::Until{[] { return PlayerProfileManager::Instance() != nullptr; }};
  co_await Engine::Until{[] { return PlayerProfileManager::DataLoaded(); }};
  // Without a scene no build is requested here, and the wait below lasts until DataCreated is set
  // some other way.
  if (auto* scene = Owner().OwningScene()) PlayerProfileManager::Instance()->CreateLeaderboardDataOnce(*scene);
  co_await Engine::Until{[] {
    // The instance is fetched anew at each check, so a manager that goes away during the wait is
    // not dereferenced.
    auto* manager = PlayerProfileManager::Instance();
    return manager && manager->DataCreated;
  }};
  // No wait follows, so the task is not suspended again while it holds this reference.
  auto& manager = *PlayerProfileManager::Instance();
  SetTopTenLeaderboardCardData(manager.topTenLeaderboardCardsData);
  SetLeaderboardNeighbourCardData(manager.neighbourLeaderboardCardsData);
  if (manager.playerProfile && manager.levelProgress) {
    UpdateUserCard(*manager.playerProfile, manager.levelProgress->CurrentLevel());
  }
  RefreshHint();
}

void LeaderboardUIController::Fill(const std::vector<Engine::ObjectRef<LeaderboardCard>>& cards,
                                   const std::vector<LeaderboardCardData>& rows) {
  // Cards and rows pair by index. With 10 cards and 7 rows the last three cards are untouched, and
  // an unset card skips its row without shifting the others.
  for (std::size_t i = 0; i < std::min(cards.size(), rows.size()); ++i) {
    if (cards[i]) cards[i]->Init(rows[i]);
  }
}

void LeaderboardUIController::SetTopTenLeaderboardCardData(const std::vector<LeaderboardCardData>& rows) {
  Fill(topTenLeaderboardCards, rows);
}

void LeaderboardUIController::SetLeaderboardNeighbourCardData(const std::vector<LeaderboardCardData>& rows) {
  Fill(neighbourLeaderboardCards, rows);
}

void LeaderboardUIController::UpdateUserCard(const PlayerData::PlayerProfile& profile, std::int32_t level) {
  if (currentLeaderboardCard) currentLeaderboardCard->SetPlayerCardData(profile, level);
}

void LeaderboardUIController::RefreshHint() {
  auto* manager = PlayerProfileManager::Instance();
  if (!rankUpHint || !manager) return;
  rankUpHint->transform().SetLocalAngles({0, 0, manager->rankUp ? 0.0f : 180.0f});
}

void LeaderboardUIController::RemoveNeighbourList() {
  if (topTenText) Engine::Destroy(*topTenText);
  for (const auto& card : neighbourLeaderboardCards) {
    if (card) Engine::Destroy(card->Owner());
  }
}

void LeaderboardUIController::RemoveTeamCard() {
  if (currentLeaderboardCard) Engine::Destroy(currentLeaderboardCard->Owner());
}

void LeaderboardUIController::SetUserCardRankTextSize() {
  if (currentLeaderboardCard && !topTenLeaderboardCards.empty() && topTenLeaderboardCards[0]) {
    currentLeaderboardCard->SetPlayerCardRankTextSize(topTenLeaderboardCards[0]->GetPlayerCardRankTextSize());
  }
}

void LeaderboardUIController::ChangeCrownTextImageSource(const LeaderboardCard& card) {
  if (currentLeaderboardCard) currentLeaderboardCard->SetCrownImageSprite(card.GetCrownImageSource());
}

void LeaderboardUIController::SetUserCardRankText(const LeaderboardCard& card) {
  // The copied text decides later updates: after "3" is copied, UpdateUserCard no longer writes
  // the player's rank.
  if (currentLeaderboardCard) currentLeaderboardCard->SetCrownValueText(card.GetCrownTextValue());
}

}  // namespace Vessik::LeaderBoard
