// The leaderboard page as a player reaches it: the bottom bar's leaderboard
// button, the world view built around the player, the country view sharing
// that build, and the location lookup the world board starts.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "economy/RemoteGameData.h"
#include "level/LevelProgress.h"
#include "platform/engine/Game.h"
#include "platform/engine/SceneSearch.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Text.h"
#include "scenes/GameSetup.h"
#include "social/CountryFlagsStoredList.h"
#include "social/LeaderboardCard.h"
#include "social/LeaderboardStoredDatas.h"
#include "social/LeaderboardUIController.h"
#include "social/LocationLookupSettings.h"
#include "social/PlayerProfile.h"
#include "social/PlayerProfileManager.h"
#include "support/LoopbackServer.h"
#include "support/TestGame.h"

namespace Vessik::Testing {
namespace {

using PlayerData::PlayerProfileManager;

class LeaderboardFlowTest : public ::testing::Test {
 protected:
  // The boards open from level 4 on. `beforeMenu` runs once the assets are
  // in, before the menu (and its leaderboard page) starts.
  void Start(int level = 4, const std::function<void()>& beforeMenu = {}) {
    harness = std::make_unique<TestGame>();
    Engine::Screen::State().SetSize(1080, 1920);
    Scenes::StartGame(game());
    Asset<Levels::LevelProgress>("LevelProgress").SetCurrentLevel(level);
    if (beforeMenu) beforeMenu();
    ASSERT_TRUE(harness->StepUntil([&] { return game().Scenes().FindByName("mainMenuTavolin") != nullptr; }, 600));
    harness->StepFrames(2);
  }
  // The bottom bar's button, then the world view until its cards are filled.
  void OpenPage() {
    ASSERT_TRUE(harness->Tap("LeaderboardButton"));
    harness->StepSeconds(0.6);  // the strip slides one page
    ASSERT_TRUE(harness->StepUntil([&] { return Manager().DataCreated && Text("WorldBoardTopTen0Name") != ""; }));
    harness->StepFrames(1);
  }

  Engine::Game& game() { return harness->game(); }
  template <typename T>
  T& Asset(const std::string& name) {
    return game().Assets().Get<T>(name);
  }
  PlayerProfileManager& Manager() { return *PlayerProfileManager::Instance(); }
  std::string Text(const std::string& object) {
    auto* found = Engine::FindNamed(object);
    return found && found->Get<Engine::Widgets::Text>() ? found->Get<Engine::Widgets::Text>()->text : "<none>";
  }
  LeaderBoard::LeaderboardCard& Card(const std::string& name) {
    return *Engine::FindNamed(name)->Get<LeaderBoard::LeaderboardCard>();
  }
  LeaderBoard::LeaderboardUIController& View(const std::string& name) {
    return *Engine::FindNamed(name)->Get<LeaderBoard::LeaderboardUIController>();
  }
  float ArrowAngle(const std::string& board) {
    return Engine::FindNamed(board + "RankArrow")->transform().LocalAngles().z;
  }

  // Counts the player boards' two completions from now on.
  void HearCompletions() {
    auto& stored = Asset<LeaderBoard::LeaderboardStoredDatas>("LeaderboardStoredDatas");
    worldHeard = stored.OnWorldRankDatabaseReaderComplete.Subscribe(listener, [this] { ++worldCompletions; });
    countryHeard = stored.OnCountryRankDatabaseReaderComplete.Subscribe(listener, [this] { ++countryCompletions; });
  }

  std::string Logs() {
    std::string text;
    for (const auto& entry : harness->logs().Entries()) text += entry.message + "\n";
    return text;
  }

  std::unique_ptr<TestGame> harness;
  Engine::Object listener;
  Engine::Connection worldHeard, countryHeard;
  int worldCompletions = 0, countryCompletions = 0;
};

TEST_F(LeaderboardFlowTest, AFreshStartWritesTheDefaultRecordAndTheFirstVisitBuildsTheBoardAroundThePlayer) {
  Start(7);
  EXPECT_EQ(Engine::PreferenceStore::Current().GetString(PlayerProfileManager::PreferenceKey),
            R"({"topTenDatas":[],"neighbourDatas":[],"buySpecial":false,"buyDiamond":false,"hasInit":false,)"
            R"("lastLevel":0,"playerRank":996})");
  OpenPage();
  auto& manager = Manager();
  const int L = 7;
  ASSERT_EQ(manager.topTenLeaderboardCardsData.size(), 10u);
  for (std::size_t i = 0; i < 10; ++i) {
    const auto& row = manager.topTenLeaderboardCardsData[i];
    EXPECT_GE(row.level, L + 50);
    EXPECT_LE(row.level, L + 100);
    EXPECT_EQ(row.rank, static_cast<int>(i + 1));
    if (i > 0) {
      EXPECT_LE(row.level, manager.topTenLeaderboardCardsData[i - 1].level);
    }
    EXPECT_EQ(Text("WorldBoardTopTen" + std::to_string(i) + "Name"), row.userId);
    EXPECT_EQ(Text("WorldBoardTopTen" + std::to_string(i) + "Level"), std::to_string(row.level));
    EXPECT_EQ(Text("WorldBoardTopTen" + std::to_string(i) + "Rank"), std::to_string(row.rank));
  }
  EXPECT_EQ(manager.neighbourLeaderboardCardsData.size(), 6u);
  EXPECT_EQ(manager.playerRank, 996);
  EXPECT_TRUE(manager.rankUp);
  EXPECT_FLOAT_EQ(ArrowAngle("WorldBoard"), 0);
  auto& profile = Asset<PlayerData::PlayerProfile>("PlayerProfile");
  EXPECT_EQ(Text("WorldBoardPlayerCardName"), profile.UserName());
  EXPECT_EQ(Text("WorldBoardPlayerCardRank"), "996");
  EXPECT_EQ(Text("WorldBoardPlayerCardLevel"), "7");
  // The build is saved: the record now holds the rows.
  EXPECT_NE(Engine::PreferenceStore::Current().GetString(PlayerProfileManager::PreferenceKey).find(
                manager.topTenLeaderboardCardsData[0].userId),
            std::string::npos);
}

// Both views of one visit share one build: the country view shows the same
// rows and arrow, and the rank moves no further.
TEST_F(LeaderboardFlowTest, TheCountryViewOfTheSameVisitSharesTheWorldViewsBuild) {
  Start(7);
  OpenPage();
  auto topTen = Manager().topTenLeaderboardCardsData;
  // The first visit from level 4 on asks for an avatar first.
  ASSERT_TRUE(harness->TapWhenShown("AvatarSelectionPopupClose"));
  harness->StepSeconds(0.5);
  ASSERT_TRUE(harness->Tap("CountryTabButton"));
  ASSERT_TRUE(harness->StepUntil([&] { return Text("CountryBoardTopTen0Name") != ""; }));
  harness->StepFrames(3);
  EXPECT_EQ(Manager().playerRank, 996);
  EXPECT_TRUE(Manager().rankUp);
  EXPECT_FLOAT_EQ(ArrowAngle("CountryBoard"), 0);
  for (std::size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(Manager().topTenLeaderboardCardsData[i].level, topTen[i].level) << i;
    EXPECT_EQ(Text("CountryBoardTopTen" + std::to_string(i) + "Name"), topTen[i].userId);
  }
  EXPECT_EQ(Text("CountryBoardPlayerCardRank"), "996");
  // The bar's home button leaves the page, and the home page answers again.
  ASSERT_TRUE(harness->Tap("HomeButton"));
  harness->StepSeconds(0.6);
  EXPECT_TRUE(harness->Tap("PlayButton"));
}

// A loopback stand-in for the two lookup services, counting what is asked.
class LookupServices {
 public:
  LookupServices() {
    server.Routes().set_keep_alive_max_count(1);  // so the server stops at once
    server.Routes().Get("/echo", [this](const httplib::Request&, httplib::Response& reply) {
      ++asked;
      reply.set_content("203.0.113.7\n", "text/plain");
    });
    server.Routes().Get(R"(/geo/(.*)/json/)", [this](const httplib::Request& request, httplib::Response& reply) {
      ++asked;
      std::lock_guard lock(mutex);
      paths.push_back(request.path);
      reply.set_content(R"({"city": "Lyon", "country_name": "France", "country_code": "FR"})", "application/json");
    });
    server.Start();
  }
  void Configure(Engine::Game& game) {
    auto& settings = game.Assets().Get<LeaderBoard::LocationLookupSettings>(LeaderBoard::LocationLookupSettings::AssetName);
    settings.ipEchoAddress = server.Url("/echo");
    settings.geolocationAddress = server.Url("/geo/");
  }

  LoopbackServer server;
  std::atomic<int> asked = 0;
  std::mutex mutex;
  std::vector<std::string> paths;
};

TEST_F(LeaderboardFlowTest, OpeningThePageLooksThePlayerUpAndTheShownTitleTakesTheCountry) {
  LookupServices services;
  int changes = 0;
  Engine::Connection heard;
  Start(4, [&] {
    services.Configure(game());
    auto& stored = Asset<LeaderBoard::LeaderboardStoredDatas>("LeaderboardStoredDatas");
    HearCompletions();
    heard = stored.OnCountryChanged.Subscribe(listener, [&] { ++changes; });
    harness->logs().Clear();
  });
  auto& stored = Asset<LeaderBoard::LeaderboardStoredDatas>("LeaderboardStoredDatas");
  OpenPage();
  // The loopback server answers on real time, however fast the frames go.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (changes == 0 && std::chrono::steady_clock::now() < deadline) {
    harness->StepFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_GT(changes, 0) << Logs();
  harness->StepFrames(5);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(stored.City(), "Lyon");
  EXPECT_EQ(stored.Country(), "France");
  EXPECT_EQ(stored.CountryCode(), "fr");
  EXPECT_EQ(Text("CountryTitle"), "France");
  EXPECT_EQ(services.paths, std::vector<std::string>{"/geo/203.0.113.7/json/"});
  EXPECT_EQ(harness->logs().Count(Engine::LogLevel::Info, "City: Lyon"), 1);
  EXPECT_EQ(harness->logs().Count(Engine::LogLevel::Info, "Country: France"), 1);
  EXPECT_EQ(harness->logs().Count(Engine::LogLevel::Info, "Country code: fr"), 1);
  // With the switch off no board completes.
  EXPECT_EQ(worldCompletions + countryCompletions, 0);
  EXPECT_EQ(harness->logs().Count(Engine::LogLevel::Info, "UpdateCards"), 0);
  harness->Restart();
  game().LoadAssets();
  auto& reloaded = Asset<LeaderBoard::LeaderboardStoredDatas>("LeaderboardStoredDatas");
  EXPECT_EQ(reloaded.Country(), "France");
  EXPECT_EQ(reloaded.CountryCode(), "fr");
}

TEST_F(LeaderboardFlowTest, WithTheBoardSwitchOnTheWorldBoardCompletesAtOnceAndNothingIsAsked) {
  LookupServices services;
  Start(4, [&] {
    services.Configure(game());
    Asset<Ads::RemoteGameData>("RemoteGameData").SetActivateFakeLeaderBoard(true);
    HearCompletions();
    harness->logs().Clear();
  });
  OpenPage();
  harness->StepFrames(30);
  EXPECT_EQ(worldCompletions, 1);
  EXPECT_EQ(countryCompletions, 1);
  EXPECT_EQ(harness->logs().Count(Engine::LogLevel::Info, "UpdateCards"), 1);  // the country view is not shown yet
  EXPECT_EQ(services.asked, 0);
  EXPECT_EQ(Text("CountryTitle"), "Leaderboard");
}

TEST_F(LeaderboardFlowTest, TheShippedLookupAsksNothingAndSaysSoOnce) {
  Start(4, [&] { harness->logs().Clear(); });
  OpenPage();
  EXPECT_EQ(harness->logs().Count(Engine::LogLevel::Info, "no lookup addresses are set"), 1);
  EXPECT_EQ(harness->logs().Count(Engine::LogLevel::Warning) + harness->logs().Count(Engine::LogLevel::Error), 0);
}


// The view waits for the manager's record before it asks for a build, and
// fills its cards only once the build is over.
TEST_F(LeaderboardFlowTest, TheViewWaitsForTheRecordThenForTheBuildBeforeItFillsItsCards) {
  Start();
  Manager().isLoadLeaderboardData = false;
  ASSERT_TRUE(harness->Tap("LeaderboardButton"));
  harness->StepFrames(10);
  EXPECT_EQ(Text("WorldBoardTopTen0Name"), "");
  EXPECT_TRUE(Manager().topTenLeaderboardCardsData.empty());  // no build asked yet
  Manager().isLoadLeaderboardData = true;
  harness->StepFrames(1);
  EXPECT_FALSE(Manager().DataCreated);  // asked; the build ends on a later frame
  EXPECT_EQ(Text("WorldBoardTopTen0Name"), "");
  ASSERT_TRUE(harness->StepUntil([&] { return Text("WorldBoardTopTen0Name") != ""; }, 5));
  EXPECT_TRUE(Manager().DataCreated);
  EXPECT_EQ(Text("WorldBoardNeighbour5Name"), Manager().neighbourLeaderboardCardsData[5].userId);
}

TEST_F(LeaderboardFlowTest, TheArrowTurnsDownAfterABuildWithoutProgressAndUpAfterProgress) {
  Start(12);
  OpenPage();
  auto& view = View("WorldBoard");
  struct Step {
    int level;
    bool rankUp;
    float angle;
  };
  for (const Step& step : {Step{12, false, 180}, Step{13, true, 0}, Step{13, false, 180}}) {
    SCOPED_TRACE(step.level);
    Asset<Levels::LevelProgress>("LevelProgress").SetCurrentLevel(step.level);
    Manager().CreateLeaderboardData();
    ASSERT_TRUE(harness->StepUntil([&] { return Manager().DataCreated; }, 5));
    view.RefreshHint();
    EXPECT_EQ(Manager().rankUp, step.rankUp);
    EXPECT_FLOAT_EQ(ArrowAngle("WorldBoard"), step.angle);
  }
}

// The player's rank is written only over a rank text above 10; a text that
// is no number counts as not above 10.
TEST_F(LeaderboardFlowTest, ThePlayersCardTakesTheRankOnlyOverARankTextAboveTen) {
  Start(4);
  OpenPage();
  auto& profile = Asset<PlayerData::PlayerProfile>("PlayerProfile");
  profile.playerRank = 40;
  auto& card = Card("WorldBoardPlayerCard");
  for (auto [shown, after] : {std::pair{"3", "3"}, std::pair{"11", "40"}, std::pair{"10", "10"}, std::pair{"abc", "abc"},
                              std::pair{"12x", "12x"}, std::pair{"", ""}}) {
    SCOPED_TRACE(shown);
    card.SetCrownValueText(shown);
    card.SetPlayerCardData(profile, 9);
    EXPECT_EQ(Text("WorldBoardPlayerCardRank"), after);
    EXPECT_EQ(Text("WorldBoardPlayerCardLevel"), "9");
    EXPECT_EQ(Text("WorldBoardPlayerCardName"), profile.UserName());
  }
}

TEST_F(LeaderboardFlowTest, ACardWithoutAPictureSaysSoAndViewsBeyondTheirRowsStayAsAuthored) {
  Start();
  OpenPage();
  auto& card = Card("WorldBoardTopTen0");
  card.AvatarImage->sprite = nullptr;
  harness->logs().Clear();
  LeaderBoard::LeaderboardCardData row;
  row.userId = "Ann";
  row.level = 77;
  row.rank = 1;
  row.avatarImage = Manager().topTenLeaderboardCardsData[1].avatarImage;
  card.Init(row);
  EXPECT_EQ(harness->logs().Count(Engine::LogLevel::Error, "Sprite null: "), 1);
  EXPECT_EQ(card.AvatarImage->sprite, nullptr);
  EXPECT_EQ(Text("WorldBoardTopTen0Name"), "Ann");
  EXPECT_EQ(Text("WorldBoardTopTen0Level"), "77");

  std::string fourth = Text("WorldBoardTopTen3Name");
  View("WorldBoard").SetTopTenLeaderboardCardData({row, row});
  EXPECT_EQ(Text("WorldBoardTopTen1Name"), "Ann");
  EXPECT_EQ(Text("WorldBoardTopTen3Name"), fourth);
}

// The title changes only when a lookup finishes while the menu's page
// stands, wherever the strip shows.
TEST_F(LeaderboardFlowTest, TheTitleTakesTheCountryOnlyFromALookupWhileThePageStands) {
  Start(4, [&] { Asset<LeaderBoard::LeaderboardStoredDatas>("LeaderboardStoredDatas").SetCountry("Spain"); });
  auto& stored = Asset<LeaderBoard::LeaderboardStoredDatas>("LeaderboardStoredDatas");
  OpenPage();
  EXPECT_EQ(Text("CountryTitle"), "Leaderboard");
  stored.SetCountry("France");
  EXPECT_EQ(Text("CountryTitle"), "France");
  ASSERT_TRUE(harness->TapWhenShown("AvatarSelectionPopupClose"));  // the first visit from level 4 on
  harness->StepSeconds(0.5);
  ASSERT_TRUE(harness->Tap("HomeButton"));
  harness->StepSeconds(0.6);
  stored.SetCountry("Italy");
  EXPECT_EQ(Text("CountryTitle"), "Italy");
}

TEST_F(LeaderboardFlowTest, AnUnknownCountryCodeFallsBackToTheUsFlag) {
  Start();
  auto& flags = Asset<LeaderBoard::CountryFlagsStoredList>("CountryFlagsStoredList");
  EXPECT_EQ(flags.GetFlagByCountryCode("fr"), "flag-fr");
  EXPECT_EQ(flags.GetFlagByCountryCode("zz"), "flag-us");
  flags.CountryFlags = {"flag-fr"};
  EXPECT_EQ(flags.GetFlagByCountryCode("zz"), "");
}

// Team boards are wiring: with the switch on the world team board hears its
// completion at once and changes nothing.
TEST_F(LeaderboardFlowTest, AWorldTeamBoardWithTheSwitchOnLogsItsCompletionAndChangesNoCard) {
  Start();
  Asset<Ads::RemoteGameData>("RemoteGameData").SetActivateFakeLeaderBoard(true);
  OpenPage();
  std::string shown = Text("WorldBoardTopTen0Name");
  int rank = Manager().playerRank;
  harness->logs().Clear();
  Engine::SceneObject* teams = nullptr;
  Engine::VisitObjects(true, [&](Engine::SceneObject& object) {
    if (object.Name() == "TeamBoards") teams = &object;
    return teams == nullptr;
  });
  ASSERT_TRUE(teams);
  teams->SetActive(true);
  harness->StepFrames(5);
  EXPECT_EQ(harness->logs().Count(Engine::LogLevel::Info, "UpdateTeamCards"), 1);
  EXPECT_EQ(Text("WorldBoardTopTen0Name"), shown);
  EXPECT_EQ(Manager().playerRank, rank);
  EXPECT_TRUE(Engine::FindNamed("TeamWorldBoardPlayerCard"));  // a team to show was never missing
}

}  // namespace
}  // namespace Vessik::Testing
