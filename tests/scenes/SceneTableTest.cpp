/*
 * Compares the scene table with a fixed set of names, then loads its scenes under three edition
 * strings. The first test looks only at the table's data. The second builds a new harness per
 * edition, loads the assets, installs the table and then loads by index, failing on any log entry
 * that is not Info.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "level/Loader.h"
#include "scenes/GameSetup.h"
#include "support/TestGame.h"

namespace Vessik::Scenes {
namespace {

TEST(SceneTableTest, EveryEditionsSceneIsInTheTableWithTheMasterWhereThePolicySceneLeads) {
  auto table = SceneTable();
  const std::set<std::string> expected{
      "master",        "popups",        "popups_Tavolin_v2", "mainMenuPalomir",    "mainMenuTavolin",     "game",
      "gameUI",        "gameHatch",     "tavolinGameUI",     "gameTavolin",        "palomirGameUI",       "gamePalomir",
      "toyShowcasePalomir", "toyShowcaseTavolin", "loadingSceneTavolin", "loadingScenePalomir", "loader"};
  std::set<std::string> names, paths;
  for (const auto& scene : table) {
    names.insert(scene.name);
    paths.insert(scene.path);
    EXPECT_TRUE(scene.build) << scene.name;
  }
  // Sets hide repeats, so a path used twice shows up only in the size comparison that follows.
  EXPECT_EQ(names, expected);
  EXPECT_EQ(paths.size(), table.size());
  // Has to stop the test, since the next line indexes the table with this constant.
  ASSERT_GT(table.size(), static_cast<std::size_t>(Levels::Loader::GameBuildIndex));
  EXPECT_EQ(table[Levels::Loader::GameBuildIndex].name, "master");
  EXPECT_EQ(FirstScene, std::string("master"));
}

TEST(SceneTableTest, EverySceneBuildsInEveryEditionWithoutAComplaint) {
  for (const char* edition : {"quorrel", "tavolin", "palomir"}) {
    Testing::TestGameOptions options;
    options.edition = edition;
    Testing::TestGame harness(options);
    harness.game().LoadAssets();
    harness.game().Scenes().SetTable(SceneTable());
    // Each alone (the two popups scenes each hold the one popup manager), built and woken, not started.
    for (int index = harness.game().Scenes().TableSize() - 1; index >= 0; --index) {
      EXPECT_NE(harness.game().Scenes().Load(index), nullptr) << index;
    }
    for (const auto& entry : harness.logs().Entries()) {
      EXPECT_EQ(entry.level, Engine::LogLevel::Info) << edition << ": " << entry.message;
    }
  }
}

}  // namespace
}  // namespace Vessik::Scenes
