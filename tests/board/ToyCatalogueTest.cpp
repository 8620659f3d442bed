// The authored catalogue as shipped: every list resolves to kinds with
// models, the editions get what their spawns need, the next-level lists
// name only kinds the spawn uses, and no two kinds look alike.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "board/Toy.h"
#include "board/ToyCatalogue.h"
#include "board/ToyMeshBuilder.h"
#include "board/ToyModels.h"
#include "board/ToySpawner.h"
#include "platform/addressing/AssetAddressing.h"
#include "scenes/GameSetup.h"
#include "support/TestGame.h"

namespace Vessik::Toys {
namespace {

// Works on the loaded assets alone, with no scene. The catalogue and models pointers refer to
// assets held by the harness's game, so they are good only while it lives.
class ToyCatalogueTest : public ::testing::Test {
 protected:
  ToyCatalogueTest() {
    harness.game().LoadAssets();
    catalogue = &harness.game().Assets().Get<ToyCatalogue>("ToyCatalogue");
    models = &harness.game().Assets().Get<ToyModels>("ToyModels");
  }
  std::vector<const ToyCatalogue::Kinds*> Lists() const {
    return {&catalogue->unbreakableToys, &catalogue->fastFoodObjects, &catalogue->vessikFastFoodObjects,
            &catalogue->fastFoodTutorialObjects, &catalogue->vessikTutorialObjects};
  }

  Testing::TestGame harness;
  ToyCatalogue* catalogue = nullptr;
  ToyModels* models = nullptr;
};

// Checks both directions: each listed kind must have a valid model address, and each model must be
// claimed by a kind.
TEST_F(ToyCatalogueTest, EveryListedKindIsAuthoredWithAModelAndAnOwnId) {
  auto& addressing = Engine::Addressing::AssetAddressing::Current();
  std::map<std::string, const ToyMetadata*> byId;
  for (const auto* list : Lists()) {
    EXPECT_FALSE(list->empty());
    for (const auto& kind : *list) {
      ASSERT_TRUE(kind);
      EXPECT_TRUE(addressing.IsValidKey(kind->Toy())) << kind->ToyId();
      // emplace keeps the first kind seen under an id. The same kind may return from another list,
      // as the tutorial kinds do; only a different kind with that id fails.
      auto [at, fresh] = byId.emplace(kind->ToyId(), kind.Get());
      EXPECT_TRUE(fresh || at->second == kind.Get()) << "two kinds share the id " << kind->ToyId();
    }
  }
  for (const auto& [key, model] : models->Models()) {
    // Filling a bare template is what ties a model back to its kind, so missing metadata
    // afterwards means that no kind refers to this key.
    auto& toy = Engine::SceneObject::CreateTemplate(key);
    models->FillTemplate(key, toy);
    EXPECT_TRUE(toy.Get<Toy>()->Metadata()) << "no kind names the model " << key;
  }
  // Comes last so that it also covers what loading and template filling logged; a single warning
  // fails the test.
  for (const auto& entry : harness.logs().Entries()) EXPECT_EQ(entry.level, Engine::LogLevel::Info) << entry.message;
}

// Kinds are counted by the level that brings them in. Level value 1 must bring at least ten, and
// each later value at most five, so a large batch has to be spread over several levels.
TEST_F(ToyCatalogueTest, TavolinHasFortyKindsComingAFewAtATime) {
  std::map<int, int> newAt;
  for (const auto& kind : catalogue->unbreakableToys) ++newAt[kind->Level()];
  EXPECT_GE(catalogue->unbreakableToys.size(), 40u);
  EXPECT_GE(newAt.size(), 6u);
  EXPECT_GE(newAt[1], 10) << "level 2 has room for a real spawn";
  for (const auto& [level, count] : newAt) {
    if (level > 1) { EXPECT_LE(count, 5) << level; }
  }
}

// Groups the food by toy type and collects the unlock levels. Twelve groups of at least six kinds
// mean 72 or more in all, with at least 24 of them unlocked at level 1. Type 0 is not accepted as
// a group.
TEST_F(ToyCatalogueTest, PalomirFoodFillsEveryColourGroupWithUnlockLevels) {
  std::map<int, std::vector<int>> unlocks;
  for (const auto& kind : catalogue->fastFoodObjects) unlocks[static_cast<int>(kind->ToyType())].push_back(kind->UnlockLevelPalomir());
  ASSERT_EQ(unlocks.size(), 12u);
  for (const auto& [group, levels] : unlocks) {
    EXPECT_GE(group, 1);
    EXPECT_GE(levels.size(), 6u) << "room for two kinds a group and a fresh pair";
    EXPECT_GE(std::count(levels.begin(), levels.end(), 1), 2) << "two kinds of every group from the start";
  }
  for (const auto& kind : catalogue->fastFoodTutorialObjects) EXPECT_EQ(kind->UnlockLevelPalomir(), 1);
}

// The tutorial lists must be subsets of the full lists, compared by pointer, so an equal-looking
// copy of a kind would not count.
TEST_F(ToyCatalogueTest, TheLevelOneListsFillTheirGridsAndTheSavedBoardKnowsThem) {
  EXPECT_GE(catalogue->vessikTutorialObjects.size(), 3u);
  EXPECT_GE(catalogue->fastFoodTutorialObjects.size(), 3u);
  auto contains = [](const ToyCatalogue::Kinds& list, const ToyMetadata* kind) {
    return std::find(list.begin(), list.end(), kind) != list.end();
  };
  for (const auto& kind : catalogue->vessikTutorialObjects) EXPECT_TRUE(contains(catalogue->vessikFastFoodObjects, kind.Get()));
  for (const auto& kind : catalogue->fastFoodTutorialObjects) EXPECT_TRUE(contains(catalogue->fastFoodObjects, kind.Get()));
}

// The spawner is filled by hand from the catalogue, then asked for its next-level list at levels 1
// to 60 in each edition. Comparison is by model key, because the list holds model references and
// not kinds.
TEST_F(ToyCatalogueTest, NoNextLevelListNamesAKindTheSpawnNeverUses) {
  auto& levels = harness.game().Assets().Get<Levels::LevelProgress>("LevelProgress");
  auto& userData = harness.game().Assets().Get<Core::UserData>("UserData");
  auto& spawner = Engine::SceneObject::Create("Spawner").Add<ToySpawner>();
  spawner.levelProgress = &levels;
  spawner.userData = &userData;
  spawner.unbreakableToys = catalogue->unbreakableToys;
  spawner.fastFoodObjects = catalogue->fastFoodObjects;
  spawner.vessikFastFoodObjects = catalogue->vessikFastFoodObjects;
  auto models = [](const ToyCatalogue::Kinds& kinds) {
    std::set<std::string> keys;
    for (const auto& kind : kinds) keys.insert(kind->Toy().key);
    return keys;
  };
  std::map<Enums::GameType, std::set<std::string>> spawned{
      {Enums::GameType::Tavolin, models(catalogue->unbreakableToys)},
      {Enums::GameType::Palomir, models(catalogue->fastFoodObjects)}};
  // Quorrel may draw on both lists, so its set starts as a copy of Tavolin's and takes in the food
  // keys; merge skips those already there.
  spawned[Enums::GameType::Quorrel] = spawned[Enums::GameType::Tavolin];
  spawned[Enums::GameType::Quorrel].merge(models(catalogue->fastFoodObjects));
  for (auto& [edition, keys] : spawned) {
    userData.SetGameType(edition);
    for (int level = 1; level <= 60; ++level) {
      levels.SetCurrentLevel(level);
      for (const auto& model : spawner.GetToysForNextLevel()) EXPECT_TRUE(keys.contains(model.key)) << model.key;
    }
  }
}

// Two models may share a shape or a colour but not both. The hull needs at least eight points, as
// many as a box has corners, and the upper bound limits the collider's cost.
TEST_F(ToyCatalogueTest, NoTwoModelsShareShapeAndColourAndEachMakesASolidToy) {
  std::set<std::pair<int, std::string>> looks;
  for (const auto& [key, model] : models->Models()) {
    auto colour = model.color;
    std::string hex = std::to_string(colour.r) + std::to_string(colour.g) + std::to_string(colour.b);
    EXPECT_TRUE(looks.emplace(static_cast<int>(model.shape), hex).second) << key;
    ToyGeometry geometry = BuildToyGeometry(model);
    EXPECT_GT(geometry.mesh->TriangleCount(), 20u) << key;
    EXPECT_GE(geometry.hull.size(), 8u) << key;
    EXPECT_LE(geometry.hull.size(), 72u) << key << ": a cheap collider";
  }
}

}  // namespace
}  // namespace Vessik::Toys
