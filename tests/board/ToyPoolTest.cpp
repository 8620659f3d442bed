// The live-toy registry: kinds leaving, the cleared board raised once while
// armed, restarts that raise nothing, and the queries of the hint and magnet.
#include "board/ToyPool.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "support/TestGame.h"

namespace Vessik::Toys {
namespace {

using Engine::SceneObject;

// The registry is created alone, without a board or a spawner, and its two events are recorded:
// how often it finished, and how many kinds were left each time one went.
class ToyPoolTest : public ::testing::Test {
 protected:
  ToyPoolTest() {
    harness.game().LoadAssets();
    pool = &SceneObject::Create("ToyPool").Add<ToyPool>();
    finished = pool->PoolFinished.Subscribe(listener, [this] { ++finishedCount; });
    removed = pool->OnToyRemovedFromPool.Subscribe(listener, [this](int left) { kindsLeft.push_back(left); });
  }

  // The id serves as both kind and object name. The layer decides whether the toy counts as
  // resting or held, and the collider exempts it from being kept inside the play area.
  SceneObject& AddToy(const std::string& toyId, const char* layer = "Toys") {
    auto& toy = SceneObject::Create(toyId);
    toy.SetLayer(Engine::Physics::LayerMask::LayerNamed(layer));
    toy.Add<Engine::Physics::BoxCollider>();
    pool->AddToy(toyId, toy);
    return toy;
  }
  // Destroys a toy and tells the registry, as its notifier does at the end of the frame.
  void Remove(const std::string& toyId, SceneObject& toy) {
    Engine::Destroy(toy);
    pool->OnToyDestroyed(toyId, toy);
  }

  Testing::TestGame harness;
  Engine::Object listener;  // owns the subscriptions
  ToyPool* pool = nullptr;
  int finishedCount = 0;
  std::vector<int> kindsLeft;
  Engine::Connection finished, removed;
};

TEST_F(ToyPoolTest, TheLastToyOfAnArmedPoolFinishesItOnce) {
  std::vector<SceneObject*> ducks{&AddToy("duck"), &AddToy("duck"), &AddToy("duck")};
  auto& cube = AddToy("cube");
  // Armed after its toys are in. Without this call the pool would empty without finishing, as the
  // next test shows.
  pool->ResetPoolFinishEventInvoking();
  // Kinds are counted, not toys: four toys of two kinds give 2.
  EXPECT_EQ(pool->ToyCount(), 2);
  for (auto* duck : ducks) Remove("duck", *duck);
  // The first two ducks raise nothing. The event comes with the third, when the kind itself is
  // gone.
  EXPECT_EQ(kindsLeft, std::vector<int>{1});
  EXPECT_EQ(finishedCount, 0);
  Remove("cube", cube);
  EXPECT_EQ(kindsLeft, (std::vector<int>{1, 0}));
  EXPECT_EQ(finishedCount, 1);
  EXPECT_TRUE(pool->IsPoolFinished());
  pool->OnToyDestroyed("cube", cube);  // nothing left: nothing raised
  EXPECT_EQ(finishedCount, 1);
}

TEST_F(ToyPoolTest, ADisarmedPoolEmptiesSilentlyAndOneKindLeftIsLogged) {
  auto& a = AddToy("duck");
  auto& b = AddToy("cube");
  Remove("duck", a);
  EXPECT_TRUE(harness.logs().Contains(Engine::LogLevel::Error, "omg cube 1"));
  Remove("cube", b);
  EXPECT_EQ(finishedCount, 0);
  EXPECT_FALSE(pool->IsPoolFinished());
}

// A restart destroys the toys at once, but their notices arrive later, when the next level may
// already have armed the pool. Such a late notice finds an armed and empty pool and must not
// finish it, or the new level would be won at its start.
TEST_F(ToyPoolTest, RestartTakesEveryToyOutAtOnceAndRaisesNothing) {
  auto& duck = AddToy("duck");
  pool->ResetPoolFinishEventInvoking();
  pool->RestartLevel();
  EXPECT_EQ(pool->ToyCount(), 0);
  EXPECT_FALSE(duck.IsAlive());
  pool->ResetPoolFinishEventInvoking();   // the next level arms it before its toys come
  pool->OnToyDestroyed("duck", duck);     // the old toy's notice at the end of the frame
  harness.StepFrames(1);
  EXPECT_EQ(finishedCount, 0);
  EXPECT_TRUE(kindsLeft.empty());
}

TEST_F(ToyPoolTest, TheFreeKindIsOneWhoseToysAllRestOnTheBoard) {
  AddToy("duck", "Toys");
  AddToy("duck", "Grabbed");
  AddToy("cube");
  AddToy("cube");
  AddToy("cube");
  // One held duck rules out the whole kind. Were ducks eligible, twenty even draws would miss them
  // about once in a million runs.
  for (int draw = 0; draw < 20; ++draw) {
    std::string toyId;
    ToyPool::ToyList toys;
    ASSERT_TRUE(pool->TryGetToyTransforms(toyId, toys));
    EXPECT_EQ(toyId, "cube");
    EXPECT_EQ(toys.size(), 3u);
  }
  ToyPool::ToyList full;
  ASSERT_TRUE(pool->TryGetFullMatch(full));
  EXPECT_EQ(full.front()->Name(), "cube");
  ToyPool::ToyList ducks;
  // Asked for by name, a kind is returned even with a toy held; the caller checks for that
  // separately.
  EXPECT_TRUE(pool->TryGetToyTransforms("duck", ducks));
  EXPECT_TRUE(ToyPool::IsAnyInUsersGrab(ducks));
  // An unknown kind also empties the list passed in, which still held the ducks.
  EXPECT_FALSE(pool->TryGetToyTransforms("ball", ducks));
  EXPECT_TRUE(ducks.empty());
}

TEST_F(ToyPoolTest, TheFreeKindIsDrawnUniformlyOverEveryKindTheLastIncluded) {
  const std::vector<std::string> kinds{"duck", "cube", "ball", "cone"};
  for (const auto& kind : kinds) AddToy(kind);
  AddToy("held", "Grabbed");  // not free: never drawn
  std::map<std::string, int> drawn;
  constexpr int Draws = 4000;
  for (int draw = 0; draw < Draws; ++draw) {
    std::string toyId;
    ToyPool::ToyList toys;
    ASSERT_TRUE(pool->TryGetToyTransforms(toyId, toys));
    ++drawn[toyId];
  }
  ASSERT_EQ(drawn.size(), kinds.size());
  for (const auto& kind : kinds) {
    // That is 1000 give or take 200. The spread of a fair draw is about 27, so chance alone will
    // hardly fail this, while a kind left out fails the size check above.
    EXPECT_NEAR(drawn[kind], Draws / 4, Draws / 20) << kind;  // a quarter each, within 5 % of the draws
  }
}

TEST_F(ToyPoolTest, AToyWithoutAColliderIsKeptInsideThePlayArea) {
  auto& zone = harness.game().Assets().Add<GameZone>("Zone");
  zone.bounds = Engine::Bounds::FromMinMax({-4, 0, -0.5f}, {4, 10, 10});
  pool->gameZone = &zone;
  auto& loose = SceneObject::Create("loose");
  loose.transform().SetPosition({9, -3, 4});
  pool->AddToy("loose", loose);
  auto& solid = AddToy("solid");
  solid.transform().SetPosition({9, -3, 4});
  harness.StepFrames(1);
  // Each axis is clamped by itself: 9 comes down to 4, -3 comes up to 0, and 4 is already inside.
  EXPECT_EQ(loose.transform().Position(), glm::vec3(4, 0, 4));
  EXPECT_EQ(solid.transform().Position(), glm::vec3(9, -3, 4));
}

}  // namespace
}  // namespace Vessik::Toys
