/*
 * Makes up the on-device board and keeps it. Waking registers the manager, reloads the profile and
 * copies the stored JSON record into the live members; a build then changes those members over one
 * or more frames and saves. The statics for the record and the offers read the record as loaded,
 * while new rows and ranks stand in the members. SaveRecord joins the two into one text, so the
 * record must be loaded before a save if its flags are to be kept.
 */
#include "social/PlayerProfileManager.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <typeindex>

#include "economy/LifeManager.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/storage/PreferenceStore.h"
#include "social/FakePlayerRankTool.h"

namespace Vessik::PlayerData {

using LeaderBoard::LeaderboardCardData;
using LeaderBoard::LeaderboardData;

namespace {
// The slot belongs to the current game and is found by the manager's type. It is returned by
// reference so that OnWake can fill it and Instance can read it.
Engine::ObjectRef<Engine::Component>& Registration() {
  return Engine::Game::Current().Singletons()[std::type_index(typeid(PlayerProfileManager))];
}

// Highest level first. The stable sort keeps equal levels in the order they were added, which the
// neighbour build relies on.
void SortByLevel(std::vector<LeaderboardCardData>& rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.level > b.level; });
}
}  // namespace

void PlayerProfileManager::OnWake() {
  Registration() = Engine::ObjectRef<Engine::Component>(this);
  isLoadLeaderboardData = false;
  if (playerProfile) playerProfile->LoadProfile();
  // Comes after the profile load because it overwrites the profile's rank with the record's; the
  // other way round, the rank from the profile file would win.
  LoadLeaderboardData();
}

PlayerProfileManager* PlayerProfileManager::Instance() {
  if (!Engine::Game::HasCurrent()) return nullptr;
  return static_cast<PlayerProfileManager*>(Registration().Get());
}

const LeaderboardData* PlayerProfileManager::Leaderboard() {
  auto* manager = Instance();
  // Points into the manager's own record, so its contents change when the record is loaded again.
  return manager && manager->_leaderboardData ? &*manager->_leaderboardData : nullptr;
}

bool PlayerProfileManager::DataLoaded() {
  auto* manager = Instance();
  return manager && manager->isLoadLeaderboardData;
}

bool PlayerProfileManager::HasRecord() const {
  if (_leaderboardData) return true;
  Engine::Log::Error("LeaderboardData Dosen't Init!");
  return false;
}

bool PlayerProfileManager::BuySpecial() {
  auto* manager = Instance();
  return manager && manager->HasRecord() && manager->_leaderboardData->buySpecial;
}

void PlayerProfileManager::SetBuySpecial(bool value) {
  auto* manager = Instance();
  if (manager && manager->HasRecord()) manager->_leaderboardData->buySpecial = value;
}

bool PlayerProfileManager::BuyDiamond() {
  auto* manager = Instance();
  return manager && manager->HasRecord() && manager->_leaderboardData->buyDiamond;
}

void PlayerProfileManager::SetBuyDiamond(bool value) {
  auto* manager = Instance();
  if (manager && manager->HasRecord()) manager->_leaderboardData->buyDiamond = value;
}

void PlayerProfileManager::SaveLeaderboardData() {
  if (auto* manager = Instance()) manager->SaveRecord();
}

void PlayerProfileManager::SaveRecord() {
  LeaderboardData record;
  record.topTenDatas = topTenLeaderboardCardsData;
  record.neighbourDatas = neighbourLeaderboardCardsData;
  // hasInit and lastLevel are taken from the loaded record, not from the members a build changes,
  // so what a build sets there lasts for the run and isn't stored. Before the first load the
  // defaults are written.
  if (_leaderboardData) {
    record.buySpecial = _leaderboardData->buySpecial;
    record.buyDiamond = _leaderboardData->buyDiamond;
    record.hasInit = _leaderboardData->hasInit;
    record.lastLevel = _leaderboardData->lastLevel;
  }
  // A rank of 0 stands for no rank yet and becomes LastRank, 996.
  if (playerRank == 0) playerRank = LastRank;
  record.playerRank = playerRank;
  _leaderboardJson = record.ToJsonText();
  Engine::PreferenceStore::Current().SetString(PreferenceKey, _leaderboardJson);
  if (playerProfile) playerProfile->SaveProfile();
}

void PlayerProfileManager::LoadLeaderboardData() {
  auto& preferences = Engine::PreferenceStore::Current();
  _leaderboardJson = preferences.GetString(PreferenceKey);
  if (_leaderboardJson.empty()) {
    // Writes a record of defaults, then reads it back to learn whether the store kept it.
    SaveRecord();
    _leaderboardJson = preferences.GetString(PreferenceKey);
  }
  LeaderboardData record;
  if (_leaderboardJson.empty()) {
    Engine::Log::Warning("The leaderboard record could not be stored; a fresh record stands for this run");
  } else {
    std::vector<std::string> problems;
    record = LeaderboardData::FromJsonText(_leaderboardJson, problems);
    for (const auto& problem : problems) {
      Engine::Log::Warning("The stored leaderboard record does not read ({0}); a fresh value stands", problem);
    }
  }
  topTenLeaderboardCardsData = record.topTenDatas;
  neighbourLeaderboardCardsData = record.neighbourDatas;
  playerRank = record.playerRank;
  lastlevel = record.lastLevel;
  hasInit = record.hasInit;
  if (playerProfile) playerProfile->playerRank = record.playerRank;
  _leaderboardData = std::move(record);
  isLoadLeaderboardData = true;
}

void PlayerProfileManager::CreateLeaderboardData() {
  DataCreated = false;
  // Ends a build still under way, so that two don't change the rows and rank side by side. The
  // stopped one doesn't reach its save.
  if (buildTask) StopTask(buildTask);
  buildTask = StartTask(_CreateLeaderboardData());
}

void PlayerProfileManager::CreateLeaderboardDataOnce(const Engine::Scene& scene) {
  // Holding the token keeps its memory from being reused, so an equal pointer means the same scene
  // load.
  if (builtForScene == scene.Token() && builtForScene->alive) return;
  builtForScene = scene.Token();
  CreateLeaderboardData();
}

Engine::Coroutine PlayerProfileManager::_CreateLeaderboardData() {
  struct Part {
    const char* name = "";
    std::function<bool()> run;
    bool ready = false;
    int attempts = 0;
    std::string failure;
  };
  Part parts[2];
  parts[0].name = "the top ten";
  parts[0].run = [this] { return hasInit ? UpdataTopTen() : CreateTopTenCardsData(); };
  parts[1].name = "the neighbours";
  parts[1].run = [this] { return CreateNeighbourCardsData(); };
  while (true) {
    for (auto& part : parts) {
      // A part that is done isn't run again while the other is retried; a second run could raise
      // the levels or move the rank once more.
      if (part.ready || part.attempts >= BuildAttempts) continue;
      ++part.attempts;
      // An exception counts as a failed attempt instead of ending the coroutine, so a missing
      // level progress in one part doesn't keep the other from running.
      try {
        part.ready = part.run();
      } catch (const std::exception& failure) {
        part.failure = failure.what();
      }
      if (!part.ready && part.attempts == BuildAttempts) {
        Engine::Log::Error("The leaderboard build gave up on {0} after {1} frames: {2}", part.name, BuildAttempts,
                           part.failure.empty() ? "not done" : part.failure);
      }
    }
    // Waits a frame even when both parts succeed at once, so DataCreated turns true a frame after
    // their last run at the earliest.
    co_await Engine::NextFrame{};
    bool over = std::all_of(std::begin(parts), std::end(parts),
                            [](const Part& part) { return part.ready || part.attempts >= BuildAttempts; });
    if (over) break;
  }
  DataCreated = true;
  SaveRecord();
}

std::int32_t PlayerProfileManager::CurrentLevel() const {
  // The build catches this and tries again on the next frame.
  if (!levelProgress) throw std::runtime_error("the manager has no level progress");
  return levelProgress->CurrentLevel();
}

std::shared_ptr<const Engine::Widgets::Sprite> PlayerProfileManager::RandomAvatarImage() const {
  if (!playerProfile || playerProfile->PlayerAvatars().empty()) return nullptr;
  const auto& avatars = playerProfile->PlayerAvatars();
  const auto& avatar = avatars[Engine::Random::RangeInclusive(0, static_cast<int>(avatars.size()) - 1)];
  return avatar ? avatar->Sprite() : nullptr;
}

// Leaves the rank at the card's default; the callers number the rows after sorting.
LeaderboardCardData PlayerProfileManager::GeneratedRow(std::int32_t level) const {
  LeaderboardCardData row;
  row.userId = LeaderBoard::FakePlayerRankTool::RandomID();
  row.level = level;
  row.avatarImage = RandomAvatarImage();
  return row;
}

bool PlayerProfileManager::CreateTopTenCardsData() {
  if (hasInit) return UpdataTopTen();
  std::int32_t level = CurrentLevel();
  std::vector<LeaderboardCardData> rows;
  // A player at level 20 gets rows between levels 70 and 120.
  for (int i = 0; i < 10; ++i) rows.push_back(GeneratedRow(level + Engine::Random::RangeInclusive(50, 100)));
  SortByLevel(rows);
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i].rank = static_cast<std::int32_t>(i + 1);
  // The members change after all the rows exist, so an attempt that throws leaves them as they
  // were.
  topTenLeaderboardCardsData = std::move(rows);
  hasInit = true;
  return true;
}

bool PlayerProfileManager::UpdataTopTen() {
  if (!hasInit) return true;
  if (auto* lives = Economy::LifeManager::Instance()) {
    // With a life manager the rows rise once for each time firstPlay is set, and this uses it up.
    // True here means nothing is left to do, not that the rows changed. Without a life manager
    // they rise on each call.
    if (!lives->firstPlay) return true;
    lives->firstPlay = false;
  }
  for (auto& row : topTenLeaderboardCardsData) row.level += Engine::Random::RangeInclusive(1, 10);
  SortByLevel(topTenLeaderboardCardsData);
  for (std::size_t i = 0; i < topTenLeaderboardCardsData.size(); ++i) {
    topTenLeaderboardCardsData[i].rank = static_cast<std::int32_t>(i + 1);
  }
  return true;
}

bool PlayerProfileManager::CreateNeighbourCardsData() {
  currentLevel = CurrentLevel();
  std::int32_t level = currentLevel;
  std::int32_t rank = playerRank;
  // The first build records the level and leaves the rank. Progress lowers the number: from rank
  // 500, reaching level 20 gives 400 to 490, and the result stops at 1. The same level raises it:
  // at level 60, rank 995 can reach no more than 996. A level below the last one matches no case,
  // so rank and rankUp stay.
  if (lastlevel == 0) {
    rankUp = true;
    lastlevel = level;
  } else if (lastlevel < level) {
    rankUp = true;
    rank -= level < 50 ? Engine::Random::RangeInclusive(10, 100) : Engine::Random::RangeInclusive(1, 10);
    rank = std::max(rank, 1);
  } else if (lastlevel == level) {
    rankUp = false;
    rank += level < 50 ? Engine::Random::RangeInclusive(1, 30) : Engine::Random::RangeInclusive(1, 5);
    rank = std::min(rank, LastRank);
  }
  std::vector<LeaderboardCardData> rows;
  // Each step builds on the one before, so from level 20 the rows above lie between 20 and 23.
  // Those below lie between 17 and 20 and don't fall under 1.
  std::int32_t above = level;
  for (int i = 0; i < 3; ++i) {
    above += Engine::Random::RangeInclusive(0, 1);
    rows.push_back(GeneratedRow(above));
  }
  std::int32_t below = level;
  for (int i = 0; i < 3; ++i) {
    below = std::max(below - Engine::Random::RangeInclusive(0, 1), 1);
    rows.push_back(GeneratedRow(below));
  }
  // For a player at level 1 or higher, the first three rows are now those made above and the last
  // three those made below, even when levels tie.
  SortByLevel(rows);
  // Rank 500 numbers the rows 497 to 499 and 501 to 503. At ranks 10 to 12 just the lower three
  // get numbers, and under 10 none do.
  if (rank >= 13) {
    for (int i = 0; i < 3; ++i) rows[i].rank = rank - 3 + i;
  }
  if (rank >= 10) {
    for (int i = 0; i < 3; ++i) rows[3 + i].rank = rank + 1 + i;
  }
  neighbourLeaderboardCardsData = std::move(rows);
  playerRank = rank;
  // Sets the field without saving; the save at the end of the build writes it.
  if (playerProfile) playerProfile->playerRank = rank;
  lastlevel = level;
  return true;
}

}  // namespace Vessik::PlayerData
