// The board's development aids, as a developer who placed them sees them.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "board/ControlToysComponent.h"
#include "board/GameZoneMinimizer.h"
#include "board/RandomObjectCreator.h"
#include "board/ToySpawnerTest.h"
#include "platform/render/MeshRenderer.h"

namespace Vessik::Toys {
namespace {

using Engine::LogLevel;

// Loads the board in its constructor, so a test can change the spawner's kinds or toys first and
// then add the aid to the spawner's own object.
class BoardDebugToolsTest : public Testing::BoardFixture {
 protected:
  BoardDebugToolsTest() { LoadBoard(); }
  Engine::SceneObject& SpawnerObject() { return Spawner().Owner(); }
};

TEST_F(BoardDebugToolsTest, TheModelCheckSpawnsEveryKindThenNamesAndReportsTheirMeshes) {
  // Cut to two kinds before the component is added, so the check makes just two toys, told apart
  // by their ids. The copy also serves to look those ids up later.
  ToySpawner::Kinds kinds(Spawner().unbreakableToys.begin(), Spawner().unbreakableToys.begin() + 2);
  Spawner().unbreakableToys = kinds;
  SpawnerObject().Add<ControlToysComponent>();
  StepSeconds(0.5);
  EXPECT_TRUE(harness.logs().Contains(LogLevel::Error, "ControlToysComponent ControlComponent"));
  auto first = ToysOf(kinds[0]->ToyId()), second = ToysOf(kinds[1]->ToyId());
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(second.size(), 1u);
  // Both start at (1, 1, 1) and push each other apart a little.
  for (auto* toy : {first[0].Get(), second[0].Get()}) {
    glm::vec3 at = toy->transform().Position();
    // Only x and z are compared; the height is left open.
    EXPECT_LT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(1, 1)), 1.0f);
  }
  first[0]->FindInChildren<Engine::Render::MeshRenderer>(true)->mesh = nullptr;  // a model whose mesh went missing
  // Kept before the rename, so that the suffix can be checked against the exact old name.
  std::string broken = first[0]->Name();
  StepSeconds(4);
  // The names are untouched 4.5 s after the component was added and carry the suffix at 5.5 s, so
  // the rename has to fall in between.
  EXPECT_FALSE(first[0]->Name().ends_with("_test"));
  StepSeconds(1);
  EXPECT_EQ(first[0]->Name(), broken + "_test");
  EXPECT_TRUE(second[0]->Name().ends_with("_test"));
  EXPECT_EQ(harness.logs().Count(LogLevel::Info, "None mesh filter "), 1);
  // The logged name already has its suffix, so a toy is renamed before it is reported.
  EXPECT_TRUE(harness.logs().Contains(LogLevel::Info, "None mesh filter " + broken + "_test"));
  EXPECT_EQ(harness.logs().Count(LogLevel::Info, "None mesh collider mesh "), 0);
}

TEST_F(BoardDebugToolsTest, EachKindLeavingTheBoardLogsTheKindsLeft) {
  auto& kinds = Spawner().unbreakableToys;
  // Two toys of each of two kinds: with the first kind gone, two toys but one kind remain, so the
  // 1 logged below can only be a count of kinds.
  for (int i = 0; i < 2; ++i) {
    Spawner().Spawn(*kinds[i], {0, 1, 0}, {});
    Spawner().Spawn(*kinds[i], {1, 1, 0}, {});
  }
  StepSeconds(0.5);
  SpawnerObject().Add<GameZoneMinimizer>();
  harness.StepFrames(1);
  for (auto& toy : ToysOf(kinds[0]->ToyId())) Engine::Destroy(*toy);
  harness.StepFrames(2);
  // Two toys were destroyed but one line is expected, since the log follows kinds and not single
  // toys.
  EXPECT_EQ(harness.logs().Count(LogLevel::Info, "Remaining toy count : "), 1);
  EXPECT_TRUE(harness.logs().Contains(LogLevel::Info, "Remaining toy count : 1"));
}

TEST(RecordTreeScaffoldTest, BuildsFourLevelsAndEndsWithFiveRemovals) {
  Testing::TestGame harness;
  auto& scaffold = Engine::SceneObject::Create("Scaffold").Add<ToySpawnerTest>();
  harness.StepFrames(1);
  ASSERT_EQ(scaffold.toys.size(), 1u);
  const Item& root = *scaffold.toys.front();
  EXPECT_EQ(root.name, "level_0");
  ASSERT_EQ(root.GetChild().size(), 3u);
  ASSERT_EQ(root.GetChild()[2]->GetChild().size(), 9u);
  ASSERT_EQ(root.GetChild()[0]->GetChild()[4]->GetChild().size(), 27u);
  // Numbering starts again at 0 under each parent: this is the last of 27 children, though other
  // parents on its level come before it.
  EXPECT_EQ(root.GetChild()[0]->GetChild()[4]->GetChild()[26]->name, "level_3_26");
  EXPECT_EQ(root.GetChild()[1]->parent, &root);
  // 27 entries, three of each of the nine; five names removed, each adding its parent.
  ASSERT_EQ(scaffold.spawnedToyList.size(), 27u - 15u + 5u);
  EXPECT_EQ(scaffold.spawnedToyList.front()->name, "level_2_5");
  // A removed name's parent joins at the end of the list, so the last entry is from level 1 while
  // the first is still from level 2.
  EXPECT_EQ(scaffold.spawnedToyList.back()->name, "level_1_0");
}

class RandomObjectCreatorTest : public ::testing::Test {
 protected:
  // Each name serves as both the asset's name and its toyId. The creator gets pointers to assets
  // added to the harness's game.
  RandomObjectCreator& Creator(std::vector<std::string> names) {
    auto& creator = Engine::SceneObject::Create("Creator").Add<RandomObjectCreator>();
    for (const auto& name : names) {
      creator.fastFood.push_back(&harness.game().Assets().Add<ToyMetadata>(name, {{"toyId", name}}));
    }
    return creator;
  }
  Testing::TestGame harness;
};

TEST_F(RandomObjectCreatorTest, WritesOneEntryPerLevelOfSortedDifferentNames) {
  auto& creator = Creator({"Pizza", "Burger", "Fries", "Donut"});
  EXPECT_EQ(creator.Init(), "{\n");
  // One entry per count, numbered from levelStart: 2 names for level 5 and 4 for level 6, which
  // leaves levelStart at 7.
  creator.toysCount = {2, 4};
  creator.levelStart = 5;
  std::string text = creator.Init();
  EXPECT_TRUE(text.starts_with("{\n\"level\":5,\"objectList\":[\"")) << text;
  // Level 6 asks for all four names, so its sorted list is known in full. Level 5 takes two of the
  // four, so only its beginning is checked.
  EXPECT_NE(text.find("\"time\":},{\n\"level\":6,\"objectList\":[\"Burger\",\"Donut\",\"Fries\",\"Pizza\"],\"time\":}"),
            std::string::npos)
      << text;
  EXPECT_EQ(creator.levelStart, 7);
  EXPECT_TRUE(harness.logs().Contains(LogLevel::Info, text));
}

TEST_F(RandomObjectCreatorTest, AnEntryAboveTheNamesThereAreIsAnErrorAndWrittenWithThem) {
  // Pizza is there twice but counts once: three assets give two different names, one short of the
  // three asked for.
  auto& creator = Creator({"Pizza", "Pizza", "Fries"});
  creator.toysCount = {3};
  EXPECT_EQ(creator.Init(), "{\n\"level\":1,\"objectList\":[\"Fries\",\"Pizza\"],\"time\":}");
  EXPECT_TRUE(harness.logs().Contains(LogLevel::Error, "toysCount[0] asks for 3 different kinds"));
  auto& none = Creator({});
  // With no names at all the entry is still written, with an empty list.
  none.toysCount = {1};
  EXPECT_EQ(none.Init(), "{\n\"level\":1,\"objectList\":[],\"time\":}");
}

}  // namespace
}  // namespace Vessik::Toys
