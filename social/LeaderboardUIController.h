#pragma once
// One board view of the leaderboard page: top-ten cards, neighbour cards, the
// player's card and the rank arrow. When it starts it waits for the profile
// manager and its record, asks for the build of this scene load (the views of
// a page share one), waits for it, and fills every card that has a row (views
// beyond their rows stay as authored). The arrow points up (0°) after a move
// towards 1 and down (180°) after a move away.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/UserData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "social/LeaderboardCard.h"
#include "social/LeaderboardStoredDatas.h"

namespace Vessik::LeaderBoard {

class LeaderboardUIController : public Engine::Component {
 public:
  void OnStart() override;

  Engine::Coroutine RefreshLeaderboard();
  void SetTopTenLeaderboardCardData(const std::vector<LeaderboardCardData>& rows);
  void SetLeaderboardNeighbourCardData(const std::vector<LeaderboardCardData>& rows);
  void UpdateUserCard(const PlayerData::PlayerProfile& profile, std::int32_t level);
  void RefreshHint();
  // Takes away the top-ten heading and every neighbour card.
  void RemoveNeighbourList();
  void RemoveTeamCard();
  void UpdateTeamCard(const Team& team, std::int32_t teamRank,
                      const std::shared_ptr<const Engine::Widgets::Sprite>& flag) {}

  // Bindable from the scene; nothing in the game calls them.
  void SetUserCardRankTextSize();
  void ChangeCrownTextImageSource(const LeaderboardCard& card);
  void SetUserCardRankText(const LeaderboardCard& card);

  std::vector<Engine::ObjectRef<LeaderboardCard>> topTenLeaderboardCards;     // in display order
  std::vector<Engine::ObjectRef<LeaderboardCard>> neighbourLeaderboardCards;  // in display order
  Engine::ObjectRef<LeaderboardCard> currentLeaderboardCard;                  // the player's
  Engine::ObjectRef<Engine::SceneObject> topTenText;                          // the top-ten heading
  Engine::ObjectRef<Core::UserData> userData;                                 // held
  Engine::ObjectRef<LeaderboardStoredDatas> leaderboardStoredDatas;           // held
  Engine::ObjectRef<Engine::SceneObject> rankUpHint;                          // the rank arrow

 private:
  static void Fill(const std::vector<Engine::ObjectRef<LeaderboardCard>>& cards,
                   const std::vector<LeaderboardCardData>& rows);
};

}  // namespace Vessik::LeaderBoard
