/*
 * Drives the sandbox ad service through loading, showing, closing, initialisation and banners, and
 * checks the order of the events it raises. The fixture subscribes to the events of both ad
 * formats and writes each as a line of text in one journal, so a test compares whole sequences,
 * including what must not happen. Tests move time on with StepSeconds and StepFrames and change
 * the settings asset between calls to steer the service. A last test, outside the fixture, reads
 * the settings from a JSON file with bad values.
 */
#include "platform/services/SandboxAdService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/Time.h"
#include "support/TestGame.h"

namespace Vessik::Engine::Services {
namespace {

constexpr const char* Unit = "rv-unit";

// A sandbox over authored settings, with every event it raises in a journal.
class SandboxAdServiceTest : public ::testing::Test {
 protected:
  // The service is installed by a member initialiser, before this body adds the settings asset.
  // The short times let tests step just below and just past each limit.
  explicit SandboxAdServiceTest(nlohmann::json values = {{"loadSeconds", 0.5}, {"showSeconds", 2}}) {
    settings = &test.game().Assets().Add<SandboxAdSettings>(SandboxAdSettings::AssetName, values);
    for (AdFormat format : {AdFormat::Rewarded, AdFormat::Interstitial}) {
      // The text is Video for rewarded and Inter for interstitial, as the expected journal lines
      // show.
      std::string kind(ToString(format));
      auto& events = ads.Events(format);
      Listen(events.Loaded.Subscribe(listener, [this, kind](const std::string& unit) { Note(kind + " loaded " + unit); }));
      Listen(events.LoadFailed.Subscribe(listener,
          [this, kind](const std::string& unit, const std::string& why) { Note(kind + " load failed " + unit + ": " + why); }));
      Listen(events.Displayed.Subscribe(listener, [this, kind](const std::string& unit) { Note(kind + " displayed " + unit); }));
      Listen(events.DisplayFailed.Subscribe(listener,
          [this, kind](const std::string& unit, const std::string& why) { Note(kind + " display failed " + unit + ": " + why); }));
      Listen(events.Hidden.Subscribe(listener, [this, kind](const std::string& unit) { Note(kind + " hidden " + unit); }));
      Listen(events.RewardReceived.Subscribe(listener, [this, kind](const std::string& unit) { Note(kind + " reward " + unit); }));
    }
    Listen(ads.Initialized.Subscribe(listener, [this] { Note("initialized"); }));
    Listen(ads.ImpressionReported.Subscribe(listener, [this](const AdImpression& impression) { impressions.push_back(impression); }));
  }

  void Listen(Connection connection) { connections.push_back(std::move(connection)); }
  void Note(const std::string& what) { journal.push_back(what); }
  // Initialisation completes on a later step, not inside the call, so a frame is needed. Clearing
  // the journal then keeps the "initialized" line out of what the test compares.
  void InitializeNow() {
    ads.Initialize();
    test.StepFrames(1);
    journal.clear();
  }

  // Order matters here: the game must exist before the service is installed in it. Destruction
  // runs in reverse, so the connections and the listener go before the journal that the callbacks
  // write to, and the game goes last.
  Testing::TestGame test;
  SandboxAdService& ads = SandboxAdService::Install(test.game());
  // Points at the asset held by the game; writing through it changes what the service does from
  // then on.
  SandboxAdSettings* settings;
  std::vector<std::string> journal;
  std::vector<AdImpression> impressions;
  Object listener;
  std::vector<Connection> connections;
};

TEST_F(SandboxAdServiceTest, ALoadTakesItsLatencyAndAVideoPaysBeforeItCloses) {
  InitializeNow();
  ads.Load(AdFormat::Rewarded, Unit);
  ads.Load(AdFormat::Rewarded, Unit);  // already loading: ignored
  EXPECT_EQ(ads.LoadCount(AdFormat::Rewarded), 1);
  // With loadSeconds at 0.5, the ad is still loading after 0.45 and there after 0.55.
  test.StepSeconds(0.45);
  EXPECT_TRUE(journal.empty());
  test.StepSeconds(0.1);
  EXPECT_EQ(journal, std::vector<std::string>{"Video loaded rv-unit"});
  EXPECT_TRUE(ads.IsReady(AdFormat::Rewarded, Unit));

  journal.clear();
  ads.Show(AdFormat::Rewarded, Unit, "shop_earn_gold_rewarded");
  EXPECT_TRUE(journal.empty());  // never inside the call
  test.StepFrames(1);
  EXPECT_EQ(journal, std::vector<std::string>{"Video displayed rv-unit"});
  ASSERT_EQ(impressions.size(), 1u);
  EXPECT_EQ(impressions[0].adFormat, "Video");
  EXPECT_EQ(impressions[0].placement, "shop_earn_gold_rewarded");
  // Showing uses up the loaded ad, so another Load is needed before the next Show.
  EXPECT_FALSE(ads.IsReady(AdFormat::Rewarded, Unit));
  EXPECT_FALSE(ads.Panel().IsShown()) << "headless runs draw no panel";
  EXPECT_EQ(test.game().Scenes().KeptScene().FindRoot(SandboxPanel::RootName), nullptr);

  // Stopped game time does not hold the ad: it closes on real time.
  Time::SetScale(0);
  // The journal still holds the displayed line, so the comparison covers the full order:
  // displayed, reward, hidden.
  test.StepSeconds(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"Video displayed rv-unit", "Video reward rv-unit", "Video hidden rv-unit"}));
  EXPECT_FALSE(ads.IsShowing());
}

TEST_F(SandboxAdServiceTest, ClosingRoadsFollowTheSettings) {
  InitializeNow();
  struct Case {
    bool watchedToEnd;
    bool rewardAfterHidden;
    std::vector<std::string> after;
  };
  // A video left early pays nothing. One watched to the end pays, here after the hidden event, the
  // reverse of the default order.
  for (const Case& road : {Case{false, false, {"Video hidden rv-unit"}},
                           Case{true, true, {"Video hidden rv-unit", "Video reward rv-unit"}}}) {
    settings->videoWatchedToEnd = road.watchedToEnd;
    settings->rewardAfterHidden = road.rewardAfterHidden;
    ads.Load(AdFormat::Rewarded, Unit);
    test.StepSeconds(0.6);
    ads.Show(AdFormat::Rewarded, Unit, "default_rewarded");
    test.StepFrames(1);
    // Drops the loaded and displayed lines, so only what happens on closing is compared.
    journal.clear();
    test.StepSeconds(2.1);
    EXPECT_EQ(journal, road.after);
  }
  // The settings still say watched to the end with a late reward, yet an interstitial must raise
  // no reward.
  journal.clear();
  ads.Load(AdFormat::Interstitial, "inter");
  test.StepSeconds(0.6);
  ads.Show(AdFormat::Interstitial, "inter", "");
  test.StepSeconds(2.1);
  EXPECT_EQ(journal, (std::vector<std::string>{"Inter loaded inter", "Inter displayed inter", "Inter hidden inter"}));
}

// InitializeNow is left out on purpose. Both calls fail through events rather than by throwing,
// and the lines keep the order of the calls.
TEST_F(SandboxAdServiceTest, NothingLoadsBeforeInitialisationAndNothingShowsUnloaded) {
  ads.Load(AdFormat::Interstitial, "inter");
  ads.Show(AdFormat::Rewarded, Unit, "default_rewarded");
  test.StepFrames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"Inter load failed inter: the service is not initialised",
                                               "Video display failed rv-unit: no ad is ready"}));
}

TEST_F(SandboxAdServiceTest, FillRateDecidesWhatALoadBrings) {
  InitializeNow();
  auto loadsFilled = [&](double fillRate) {
    settings->fillRate = fillRate;
    int filled = 0;
    for (int i = 0; i < 200; ++i) {
      ads.Load(AdFormat::Interstitial, "inter");
      test.StepSeconds(0.55);
      // A filled ad has to be shown and closed before the next turn. Left loaded, it would still
      // be ready and be counted again, whatever the next load brought.
      if (ads.IsReady(AdFormat::Interstitial, "inter")) {
        ++filled;
        ads.Show(AdFormat::Interstitial, "inter", "");
        test.StepSeconds(2.1);
      }
    }
    return filled;
  };
  EXPECT_EQ(loadsFilled(0), 0);
  EXPECT_EQ(loadsFilled(1), 200);
  int half = loadsFilled(0.5);
  // For 200 even draws the mean is 100 and the standard deviation about 7, so limits 40 away fail
  // by chance only very rarely, while a rate that is ignored is caught.
  EXPECT_GT(half, 60);
  EXPECT_LT(half, 140);
}

TEST_F(SandboxAdServiceTest, InitialisationSucceedsFailsOrIsSlow) {
  settings->initialization = SandboxAdSettings::Initialization::Fail;
  ads.Initialize();
  test.StepFrames(2);
  EXPECT_FALSE(ads.IsInitialized());
  EXPECT_TRUE(test.logs().Contains(LogLevel::Warning, "initialisation failed"));

  settings->initialization = SandboxAdSettings::Initialization::Slow;
  settings->initializationSeconds = 3;
  // A failed start does not bar another try, so the same service is initialised again here.
  ads.Initialize();
  ads.Initialize();  // under way: once is enough
  test.StepSeconds(2.9);
  EXPECT_FALSE(ads.IsInitialized());
  // The total is now 3.1 seconds, past the 3 set above. One journal line in all shows that the
  // failed try raised no event and the double call only one.
  test.StepSeconds(0.2);
  EXPECT_TRUE(ads.IsInitialized());
  EXPECT_EQ(journal, std::vector<std::string>{"initialized"});
}

TEST_F(SandboxAdServiceTest, TheBannerShowsOnlyOnceCreated) {
  ads.ShowBanner("banner");
  EXPECT_FALSE(ads.IsBannerShown("banner"));
  EXPECT_TRUE(test.logs().Contains(LogLevel::Warning, "no banner was created"));
  ads.CreateBanner("banner");
  // The ShowBanner call made before creation is not remembered, so creating the banner leaves it
  // hidden.
  EXPECT_FALSE(ads.IsBannerShown("banner"));
  ads.ShowBanner("banner");
  EXPECT_TRUE(ads.IsBannerShown("banner"));
  ads.HideBanner("banner");
  EXPECT_FALSE(ads.IsBannerShown("banner"));
}

TEST(SandboxAdSettingsTest, AValueOutOfRangeIsAnErrorNamingFileAndFieldAndKeepsTheDefault) {
  auto assets = Testing::MakeTempFolder("vessik-assets");
  std::filesystem::create_directories(assets / "common" / "services");
  std::ofstream(assets / "common" / "services" / "SandboxAdSettings.json")
      << R"({"type": "SandboxAdSettings", "fillRate": 2, "loadSeconds": -1, "showSeconds": 4,
            "initialization": "sometimes"})";
  Testing::TestGameOptions options;
  options.assetsFolder = assets;
  // The loader needs the type registered under the same name that the file gives in its "type"
  // field.
  options.registerAssetTypes = [](AssetDatabase& database) {
    database.RegisterType<SandboxAdSettings>("SandboxAdSettings");
  };
  {
    // The inner block ends the game before its assets folder is removed.
    Testing::TestGame test(options);
    test.game().LoadAssets();
    auto& settings = test.game().Assets().Get<SandboxAdSettings>(SandboxAdSettings::AssetName);
    EXPECT_EQ(settings.fillRate, 1);
    EXPECT_EQ(settings.loadSeconds, 1);
    // Bad fields do not sink the file: 4 is valid and is taken, while the three others keep their
    // defaults.
    EXPECT_EQ(settings.showSeconds, 4);
    EXPECT_EQ(settings.initialization, SandboxAdSettings::Initialization::Succeed);
    for (const char* error : {"field 'fillRate' is 2, not from 0 to 1", "field 'loadSeconds' is -1, not 0 or more",
                              "field 'initialization' is \"sometimes\", not succeed, fail or slow"}) {
      EXPECT_TRUE(test.logs().Contains(
          LogLevel::Error, std::string("Asset SandboxAdSettings (common/services/SandboxAdSettings.json): ") + error))
          << error;
    }
    // Exactly one error for each bad field, with none for the good one.
    EXPECT_EQ(test.logs().Count(LogLevel::Error), 3);
  }
  std::filesystem::remove_all(assets);
}

}  // namespace
}  // namespace Vessik::Engine::Services
