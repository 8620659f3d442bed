#pragma once
// Owner of the player's profile and of the on-device board made up around it
// (the game has no board server). The record lives as JSON text under the
// preference "leaderboardJson" together with the two bought one-time offers;
// the top ten stand 50 to 100 levels ahead of the player, three generated
// players just above and three just below, and the player's rank moves at
// every build after the first of a run: towards 1 after progress, away from
// it after a visit without.
//
// - Instance is the last manager that woke; the statics read through it
//   (none, or false, without one). BuySpecial and BuyDiamond do not save:
//   the caller saves with SaveLeaderboardData.
// - Waking reloads the profile and loads the record. An empty preference is
//   written and read again once; still empty, the fresh record stands with a
//   warning. A record that does not parse: a warning and a fresh record that
//   keeps every member that still reads.
// - A build (CreateLeaderboardData) runs its two parts, top ten and
//   neighbours, each frame until both are done; a part that fails is retried
//   on at most BuildAttempts frames, then logged as an error by name, and the
//   build ends with what it has. DataCreated tells the build is over.
// - CreateLeaderboardDataOnce builds once per load of a scene: the views of
//   one page share one build, so a visit moves the rank once.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "level/LevelProgress.h"
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Scene.h"
#include "social/LeaderboardData.h"
#include "social/PlayerProfile.h"

namespace Vessik::PlayerData {

class PlayerProfileManager : public Engine::Component {
 public:
  static constexpr const char* PreferenceKey = "leaderboardJson";
  static constexpr int BuildAttempts = 10;  // frames a failing build part is tried on
  static constexpr std::int32_t LastRank = 996;

  void OnWake() override;

  static PlayerProfileManager* Instance();
  static const LeaderBoard::LeaderboardData* Leaderboard();
  static bool DataLoaded();
  static bool BuySpecial();
  static void SetBuySpecial(bool value);
  static bool BuyDiamond();
  static void SetBuyDiamond(bool value);
  // Writes the record (the live rows, the loaded record's flags, the rank) and the profile.
  static void SaveLeaderboardData();

  void LoadLeaderboardData();
  // Clears DataCreated and starts a build.
  void CreateLeaderboardData();
  // A build, unless one was already requested for this load of `scene`.
  void CreateLeaderboardDataOnce(const Engine::Scene& scene);

  // The build's parts; each returns whether it is done.
  bool CreateTopTenCardsData();
  bool UpdataTopTen();
  bool CreateNeighbourCardsData();

  Engine::ObjectRef<PlayerProfile> playerProfile;          // authored
  Engine::ObjectRef<Levels::LevelProgress> levelProgress;  // authored; only the current level is read

  std::vector<LeaderBoard::LeaderboardCardData> topTenLeaderboardCardsData;
  std::vector<LeaderBoard::LeaderboardCardData> neighbourLeaderboardCardsData;
  bool hasInit = false;                // a top ten exists in this run
  bool rankUp = false;                 // the last rank move was towards 1 (or a first build)
  bool isLoadLeaderboardData = false;  // the record is loaded
  bool DataCreated = false;            // the last requested build is over
  std::int32_t lastlevel = 0;          // the level at the end of the previous neighbour build; 0: none
  std::int32_t currentLevel = 0;       // the level when the last neighbour build began
  std::int32_t playerRank = LastRank;

 private:
  Engine::Coroutine _CreateLeaderboardData();
  void SaveRecord();
  std::int32_t CurrentLevel() const;
  std::shared_ptr<const Engine::Widgets::Sprite> RandomAvatarImage() const;
  LeaderBoard::LeaderboardCardData GeneratedRow(std::int32_t level) const;
  bool HasRecord() const;

  std::optional<LeaderBoard::LeaderboardData> _leaderboardData;  // as loaded; none until then
  std::string _leaderboardJson;                                  // the text last read or written
  std::shared_ptr<const Engine::LifeToken> builtForScene;        // the scene load the last build was for
  Engine::TaskId buildTask = 0;
};

}  // namespace Vessik::PlayerData
