// The spawner's layouts and its model bookkeeping, on the authored catalogue.
#include "board/ToySpawner.h"

#include <map>
#include <set>
#include <stdexcept>

#include "BoardFixture.h"
#include "board/ToyMovement.h"
#include "platform/addressing/AssetAddressing.h"

namespace Vessik::Testing {
namespace {

using Toys::ToySpawner;

// Loads the board of one edition, so the same helpers serve all three; the derived fixtures differ
// in the name they pass.
class ToySpawnerTest : public BoardFixture {
 protected:
  // The board is looked up in the constructor's body because the map is a member and does not
  // exist yet while the base is being built. An edition missing from the map throws.
  explicit ToySpawnerTest(std::string edition = "tavolin") : BoardFixture(edition) { LoadBoard(editionBoards.at(edition)); }

  // Runs a level spawn to its completion; returns the game times at which new kinds first appeared.
  std::vector<double> SpawnAndWatch(int toyCount) {
    bool done = false;
    Spawner().SpawnToys(toyCount, [&] { done = true; });
    std::set<std::string> seen;
    std::vector<double> arrivals;
    // Looks at the registry after each frame. Kinds that appear in the same frame make one
    // arrival, so the number of arrivals is the number of groups. Arrivals are noted before the
    // completion is returned, so those of the last frame are kept.
    harness.StepUntil([&] {
      bool fresh = false;
      for (const auto& [id, toys] : Pool().Kinds()) fresh |= seen.insert(id).second;
      if (fresh) arrivals.push_back(game().Frame().gameSeconds);
      return done;
    });
    return arrivals;
  }
  std::map<std::string, int> ToysByKind() {
    std::map<std::string, int> counts;
    for (const auto& [id, toys] : Pool().Kinds()) counts[id] = static_cast<int>(toys.size());
    return counts;
  }

  const std::map<std::string, const char*> editionBoards{{"tavolin", "gameTavolin"}, {"palomir", "gamePalomir"}, {"quorrel", "gameHatch"}};
};

TEST_F(ToySpawnerTest, TheGroupSizeIsATenthOfTheKindsRoundedDown) {
  // One kind repeated 2000 times: the list is as long as the largest request, so its length does
  // not limit any of them.
  ToySpawner::Kinds many(2000, &Kind("TealBallToy"));
  for (int m = 0; m <= 2000; ++m) ASSERT_EQ(Spawner().GetDelayConstant(m, many), m / 10) << m;
  SetLevel(1);
  // Thirty are asked for but twelve may come, so the group size is 12 / 10 = 1 and not 3.
  EXPECT_EQ(Spawner().GetDelayConstant(30, Spawner().unbreakableToys), 1);  // only the 12 kinds of level 1
  EXPECT_TRUE(harness.logs().Contains(Engine::LogLevel::Info, "<color=red>12</color> toys can be spawned due to toyMetadata -> level"));
}

// Kinds asked for and the arrivals expected. Nine give a group size of 0 and come all at once; ten
// give 1 and so ten groups; twenty-five give 2, which is twelve pairs and a last single.
struct GroupCase {
  int kinds;
  std::size_t groups;
};
class ToySpawnerGroupTest : public ToySpawnerTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(ToySpawnerGroupTest, KindsComeInTimedGroupsOfThreeToysEach) {
  SetLevel(20);
  std::vector<double> arrivals = SpawnAndWatch(GetParam().kinds);
  EXPECT_EQ(arrivals.size(), GetParam().groups);
  // Groups are 0.05 s apart, and the tolerance is about one frame at sixty a second, since an
  // arrival can only be seen on a frame.
  for (std::size_t i = 1; i < arrivals.size(); ++i) EXPECT_NEAR(arrivals[i] - arrivals[i - 1], 0.05, 0.017);
  auto counts = ToysByKind();
  EXPECT_EQ(counts.size(), static_cast<std::size_t>(GetParam().kinds));
  for (const auto& [id, count] : counts) EXPECT_EQ(count, 3) << id;
}

INSTANTIATE_TEST_SUITE_P(Pauses, ToySpawnerGroupTest, ::testing::Values(GroupCase{9, 1}, GroupCase{10, 10}, GroupCase{25, 13}));

// Asking for 20 with 12 eligible must not repeat a kind to fill up: each of the twelve comes once,
// as three toys.
TEST_F(ToySpawnerTest, MoreKindsAskedThanEligibleSpawnsEachEligibleKindOnce) {
  SetLevel(2);
  SpawnAndWatch(20);
  StepSeconds(0.1);
  auto counts = ToysByKind();
  EXPECT_EQ(counts.size(), 12u);
  for (const auto& [id, count] : counts) EXPECT_EQ(count, 3) << id;
  for (const auto& [id, toys] : Pool().Kinds()) EXPECT_LE(toys.front()->Get<Toys::Toy>()->Metadata()->Level(), 2) << id;
}

TEST_F(ToySpawnerTest, TheRegistryIsArmedOnlyAfterTheCompletionASecondAfterTheLastGroup) {
  SetLevel(5);
  double completedAt = 0;
  // Starts as true, so that a completion that was never called fails the test as well.
  bool armedAtCompletion = true;
  Spawner().SpawnToys(3, [&] {
    completedAt = game().Frame().gameSeconds;
    armedAtCompletion = Pool().IsArmed();
  });
  ASSERT_TRUE(harness.StepUntil([&] { return Pool().IsArmed(); }));
  EXPECT_FALSE(armedAtCompletion);
  // Three kinds give a group size of 0 and arrive together, so what is measured is the closing
  // second alone.
  EXPECT_NEAR(completedAt, 1.0, 0.05);
}

// Two requests share one load, yet each keeps its own position and its own callback, and they are
// answered in the order they were made.
TEST_F(ToySpawnerTest, RequestsMadeWhileAKindLoadsKeepTheirOwnPlaceAndCompletion) {
  auto& kind = Kind("TealBallToy");
  std::vector<std::pair<int, glm::vec3>> heard;
  Spawner().Spawn(kind, {1, 2, 3}, [&](Engine::SceneObject& toy) { heard.emplace_back(1, toy.transform().Position()); });
  Spawner().Spawn(kind, {4, 5, 6}, [&](Engine::SceneObject& toy) { heard.emplace_back(2, toy.transform().Position()); });
  harness.StepFrames(3);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0], std::make_pair(1, glm::vec3(1, 2, 3)));
  EXPECT_EQ(heard[1], std::make_pair(2, glm::vec3(4, 5, 6)));
  EXPECT_EQ(Engine::Addressing::AssetAddressing::Current().LoadCount("teal_ball"), 1);
}

// A request passes through two waits, one for the model and one for the frame in which the copy is
// made. The spawner must report itself busy through both, or a caller could take the board for
// complete too early.
TEST_F(ToySpawnerTest, ItIsSpawningFromARequestUntilItsToyExistsOrItsModelFails) {
  Spawner().Spawn(Kind("TealBallToy"), {0, 2, 5}, nullptr);
  EXPECT_TRUE(Spawner().IsSpawning()) << "the model loads";
  harness.StepFrames(1);
  EXPECT_TRUE(Spawner().IsSpawning()) << "the copy waits for its frame";
  harness.StepFrames(1);
  EXPECT_EQ(ToysOf("teal_ball").size(), 1u);
  EXPECT_FALSE(Spawner().IsSpawning());

  // Puts a model that throws while it is being built under the kind's key. The failure must end
  // the wait, or the spawner would stay busy for good.
  Engine::Addressing::AssetAddressing::Current().AddModel("magenta_block", [](Engine::SceneObject&) {
    throw std::runtime_error("broken model");
  });
  Spawner().Spawn(Kind("MagentaBlockToy"), {0, 2, 5}, nullptr);
  EXPECT_TRUE(Spawner().IsSpawning());
  harness.StepFrames(2);
  EXPECT_FALSE(Spawner().IsSpawning()) << "a failed load leaves nothing waiting";
  EXPECT_TRUE(ToysOf("magenta_block").empty());
}

// The model is held for as long as the kind has a live toy. The last one going unloads it, and the
// next request loads it again, so the running load count reaches 2.
TEST_F(ToySpawnerTest, AKindsModelGoesWithItsLastToyAndComesBackForTheNext) {
  auto& kind = Kind("TealBallToy");
  auto& addressing = Engine::Addressing::AssetAddressing::Current();
  Spawner().Spawn(kind, {0, 2, 5}, nullptr);
  harness.StepFrames(3);
  ASSERT_EQ(ToysOf("teal_ball").size(), 1u);
  Engine::Destroy(*ToysOf("teal_ball").front());
  harness.StepFrames(2);
  EXPECT_FALSE(addressing.IsLoaded("teal_ball"));
  EXPECT_EQ(Spawner().SpawnedToys().at({"teal_ball"}).size(), 0u) << "the kind's entry stays, empty";
  Spawner().Spawn(kind, {0, 2, 5}, nullptr);
  harness.StepFrames(3);
  EXPECT_EQ(ToysOf("teal_ball").size(), 1u);
  EXPECT_EQ(addressing.LoadCount("teal_ball"), 2);
}

TEST_F(ToySpawnerTest, EveryToyGetsItsBoardScaleAndThePickOfTheRackEditions) {
  Spawner().Spawn(Kind("TealBallToy"), {0, 2, 5}, nullptr);
  harness.StepFrames(3);
  auto toy = ToysOf("teal_ball").front();
  EXPECT_EQ(toy->Name(), "teal_ball(Clone)");
  EXPECT_EQ(toy->transform().LocalScale(), glm::vec3(1.1f));
  // A toy carries both ways of being handled, and the edition enables one. Here it is the picker;
  // in the pair edition it is the other way round.
  EXPECT_TRUE(toy->Get<Tavolin::ToyPicker>()->IsEnabled());
  EXPECT_FALSE(toy->Get<Toys::ToyMovement>()->IsEnabled());
  EXPECT_EQ(toy->Layer(), Engine::Physics::LayerMask::LayerNamed("Toys"));
  EXPECT_TRUE(toy->HasTag("Toy"));
}

TEST_F(ToySpawnerTest, TheLevelOneGridIsThreeRowsOfOneKindAcrossThreeColumns) {
  for (auto order : {ToySpawner::TutorialToyOrder::Same, ToySpawner::TutorialToyOrder::Reverse}) {
    // Clears the toys of the previous order, so that each kind has exactly three again.
    Pool().RestartLevel();
    harness.StepFrames(1);
    Spawner().tutorialToyOrder = order;
    bool done = false;
    Spawner().StartTutorialTavolin([&] { done = true; });
    ASSERT_TRUE(harness.StepUntil([&] { return done; }));
    Engine::Bounds box = Asset<Toys::GameZone>("GameZone").spawnBounds;
    const char* kinds[] = {"sun_ball", "sky_block", "leaf_drum"};
    for (int row = 0; row < 3; ++row) {
      auto toys = ToysOf(kinds[row]);
      ASSERT_EQ(toys.size(), 3u);
      for (int column = 0; column < 3; ++column) {
        glm::vec3 at = toys[column]->transform().Position();
        // The reverse order flips the middle column alone: row 0 goes to 2, row 1 stays, row 2
        // goes to 0. The outer columns are the same in both orders.
        int r = order == ToySpawner::TutorialToyOrder::Reverse && column == 1 ? 2 - row : row;
        // The columns lie a quarter of the width left of the centre, on it, and a quarter right of
        // it. The rows lie in the middle of each third of the depth, so the first is a sixth of
        // the way in.
        EXPECT_NEAR(at.x, box.center.x + (column * 0.25f - 0.25f) * box.size.x, 1e-4f);
        EXPECT_NEAR(at.z, box.min().z + (r + 0.5f) * box.size.z / 3, 1e-4f);
      }
    }
  }
}

// Two kinds give two rows of three, six toys. The layout still completes and arms the registry, so
// the level can be finished.
TEST_F(ToySpawnerTest, AShortLevelOneListIsLaidOutAsFarAsItGoes) {
  Spawner().vessikTutorialObjects.resize(2);
  bool done = false;
  Spawner().StartTutorialTavolin([&] { done = true; });
  ASSERT_TRUE(harness.StepUntil([&] { return done; }));
  EXPECT_EQ(LiveToyCount(), 6);
  EXPECT_TRUE(Pool().IsArmed());
  EXPECT_TRUE(harness.logs().Contains(Engine::LogLevel::Warning, "lays out 2"));
}

// From level 4 these are the kinds that level 5 adds. Level 2 adds none to those of level 1, so
// there the list is empty.
TEST_F(ToySpawnerTest, TheNextLevelListsTheKindsThatFirstAppearThere) {
  SetLevel(4);
  std::vector<std::string> keys;
  for (const auto& model : Spawner().GetToysForNextLevel()) keys.push_back(model.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"magenta_ball", "lime_block", "white_drum", "indigo_cone"}));
  SetLevel(1);
  EXPECT_EQ(Spawner().GetToysForNextLevel().size(), 0u) << "level 2 brings nothing the spawn lacks";
}

TEST_F(ToySpawnerTest, AKindWithoutAModelMakesNoToy) {
  auto& broken = game().Assets().Add<Toys::ToyMetadata>("BrokenToy", {{"toyId", "broken"}, {"toy", "no_such_model"}});
  Spawner().Spawn(broken, {0, 2, 5}, nullptr);
  harness.StepFrames(3);
  EXPECT_EQ(Pool().ToyCount(), 0);
}

// The flags name the axes on which the rule fixes the second toy exactly. A rule with neither is
// held only to staying inside the box.
struct PairCase {
  ToySpawner::ToySpawnLogic logic;
  bool mirrorsX, mirrorsZ;
};
class PairPlacementTest : public ToySpawnerTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(PairPlacementTest, TheSecondToyFollowsTheRule) {
  // Centred on x = 0 and z = 5, so a mirrored toy lies at -x and 10 - z: a first toy at (2, 3)
  // puts the second at (-2, 7).
  Engine::Bounds box = Engine::Bounds::FromMinMax({-3, 1, 0}, {3, 5, 10});
  Spawner().toySpawnLogic = GetParam().logic;
  float z = 0;
  // The first toy's x is returned and its z comes back through the last argument; both are handed
  // on to place the second.
  float x = Spawner().SpawnMainToy(box, Kind("TealBallToy"), z);
  EXPECT_FALSE(Spawner().SpawnPairToy(box, x, z, Kind("TealBallToy")));
  harness.StepFrames(3);
  auto toys = ToysOf("teal_ball");
  ASSERT_EQ(toys.size(), 2u);
  glm::vec3 second = toys[1]->transform().Position();
  if (GetParam().mirrorsX) { EXPECT_NEAR(second.x, -x, 1e-4f); }
  if (GetParam().mirrorsZ) { EXPECT_NEAR(second.z, 10 - z, 1e-4f); }
  EXPECT_TRUE(box.Contains(second));
}

INSTANTIATE_TEST_SUITE_P(Rules, PairPlacementTest,
                         ::testing::Values(PairCase{ToySpawner::ToySpawnLogic::FullRandom, false, false},
                                           PairCase{ToySpawner::ToySpawnLogic::CenterMirror, true, true}));

TEST_F(ToySpawnerTest, RandomOppositeSidePutsTheSecondToyInTheFarHalf) {
  Engine::Bounds box = Engine::Bounds::FromMinMax({-3, 1, 0}, {3, 5, 10});
  Spawner().toySpawnLogic = ToySpawner::ToySpawnLogic::RandomOppositeSide;
  for (int pair = 0; pair < 8; ++pair) {
    float z = 0;
    float x = Spawner().SpawnMainToy(box, Kind("TealBallToy"), z);
    Spawner().SpawnPairToy(box, x, z, Kind("TealBallToy"));
    harness.StepFrames(3);
    auto toys = ToysOf("teal_ball");
    glm::vec3 second = toys.back()->transform().Position();
    // Each comparison is true when the two toys lie on opposite sides of the middle: with z = 3
    // and 7 both sides are true, with 7 and 3 both are false. One axis is enough, as the rule need
    // not cross both.
    bool farZ = (z < 5) == (second.z >= 5), farX = (x < 0) == (second.x >= 0);
    EXPECT_TRUE(farZ || farX);
    // Empties the kind, so that the last toy in the list belongs to the next pair. Eight pairs are
    // tried because the places are random.
    Pool().RestartLevel();
    harness.StepFrames(1);
  }
}

class PalomirSpawnerTest : public ToySpawnerTest {
 protected:
  PalomirSpawnerTest() : ToySpawnerTest("palomir") {}
};

TEST_F(PalomirSpawnerTest, FifteenKindsAreOneAGroupAndTwoInTheFirstThreeNeverThoseOfTheLastLevel) {
  SetLevel(30);
  SpawnAndWatch(15);
  std::map<int, std::set<std::string>> byGroup;
  for (const auto& [id, toys] : Pool().Kinds()) {
    byGroup[static_cast<int>(toys.front()->Get<Toys::Toy>()->Metadata()->ToyType())].insert(id);
    EXPECT_EQ(toys.size(), 3u);
  }
  ASSERT_EQ(byGroup.size(), 12u);
  // Fifteen kinds over twelve groups make one each with three left over, and those go to groups 1
  // to 3.
  for (int g = 1; g <= 12; ++g) EXPECT_EQ(byGroup[g].size(), g <= 3 ? 2u : 1u) << g;

  std::set<std::string> first;
  for (const auto& [id, toys] : Pool().Kinds()) first.insert(id);
  Pool().RestartLevel();
  harness.StepFrames(1);
  // The second spawn must avoid every kind of the first, although the registry was emptied in
  // between.
  SpawnAndWatch(15);
  for (const auto& [id, toys] : Pool().Kinds()) EXPECT_FALSE(first.contains(id)) << id;
}

TEST_F(PalomirSpawnerTest, AGroupShortOfFreshKindsIsSkippedWithAWarningAndTheRestLaidOut) {
  SetLevel(1);  // two kinds a group unlocked
  // Thirty-six over twelve groups asks each for three kinds. With two to give, each lays out those
  // two, which makes 24 kinds, and the registry is still armed.
  SpawnAndWatch(36);
  EXPECT_EQ(Pool().ToyCount(), 24);
  EXPECT_TRUE(Pool().IsArmed());
  EXPECT_TRUE(harness.logs().Contains(Engine::LogLevel::Warning, "Toy group Red holds 2 fresh kinds of the 3 asked for"));
}

class QuorrelSpawnerTest : public ToySpawnerTest {
 protected:
  QuorrelSpawnerTest() : ToySpawnerTest("quorrel") {}
};

// The pair edition spawns two toys of a kind instead of three, and its toys move by their own
// movement with the picker switched off.
TEST_F(QuorrelSpawnerTest, FromLevelTwoEachKindComesInAPairThenTheRegistryIsArmed) {
  SetLevel(6);
  SpawnAndWatch(10);
  auto counts = ToysByKind();
  EXPECT_EQ(counts.size(), 10u);
  for (const auto& [id, count] : counts) EXPECT_EQ(count, ToySpawner::PairCount) << id;
  EXPECT_TRUE(Pool().IsArmed());
  auto toy = Pool().Kinds().front().second.front();
  EXPECT_FALSE(toy->Get<Tavolin::ToyPicker>()->IsEnabled());
  EXPECT_TRUE(toy->Get<Toys::ToyMovement>()->IsEnabled());
}

TEST_F(QuorrelSpawnerTest, TheLevelOneGridIsFourKindsInTwoColumns) {
  bool done = false;
  Spawner().StartTutorial([&] { done = true; });
  ASSERT_TRUE(harness.StepUntil([&] { return done; }));
  auto counts = ToysByKind();
  EXPECT_EQ(counts.size(), 4u);
  for (const auto& [id, count] : counts) EXPECT_EQ(count, 2) << id;
}

}  // namespace
}  // namespace Vessik::Testing
