// The magnet on a board of placed toys: what it may draw, where the drawn
// toys go, and its end when it runs out of kinds to draw.
#include <gtest/gtest.h>

#include <set>

#include "BoardFixture.h"
#include "board/MagnetAnimation.h"
#include "board/MagnetPowerUp.h"
#include "economy/PowerUp.h"

namespace Vessik::Testing {
namespace {

class MagnetPowerUpTest : public BoardFixture {
 protected:
  MagnetPowerUpTest() { LoadBoard(); }

  // A magnet as its template makes it, drawing `kinds` kinds, with `stock` left.
  Toys::MagnetPowerUp& PlaceMagnet(int kinds, int stock) {
    stockAsset = &game().Assets().Add<Economy::PowerUp>(
        "TestMagnet", {{"iterationCountVessik", kinds}, {"currentAmount", stock}, {"userData", "UserData"}});
    stockAsset->SetIsInUse(true);
    auto& object = Engine::SceneObject::Create("Magnet");
    auto& magnet = object.Add<Toys::MagnetPowerUp>();
    magnet.autoMatchPowerUp = stockAsset;
    first = &Engine::SceneObject::Create("FirstPosition", &object.transform()).transform();
    second = &Engine::SceneObject::Create("SecondPosition", &object.transform()).transform();
    first->SetPosition({-0.6f, 4, 4});
    second->SetPosition({0.6f, 4, 4});
    magnet.FirstPosition = first;
    magnet.SecondPosition = second;
    object.Add<Toys::MagnetAnimation>();
    return magnet;
  }
  // Steps until the magnet is gone, noting the kinds that reached each point.
  void RunMagnet(Toys::MagnetPowerUp& magnet) {
    Engine::ObjectRef<Toys::MagnetPowerUp> live(&magnet);
    harness.StepUntil([&] {
      if (!live) return true;
      for (const auto& [id, toys] : Pool().Kinds()) {
        for (const auto& toy : toys) {
          if (!toy) continue;
          if (glm::distance(toy->transform().Position(), first->Position()) < 0.01f) atFirst.insert(id);
          if (glm::distance(toy->transform().Position(), second->Position()) < 0.01f) atSecond.insert(id);
        }
      }
      return false;
    }, 600);
    EXPECT_FALSE(live);
  }

  Economy::PowerUp* stockAsset = nullptr;
  Engine::Transform* first = nullptr;
  Engine::Transform* second = nullptr;
  std::set<std::string> atFirst, atSecond;
};

TEST_F(MagnetPowerUpTest, TwoDrawsTakeTwoDifferentFreeKindsOntoThePointsAndRemoveThem) {
  PlaceToys({"TealBallToy", "LimeDrumToy", "MagentaBlockToy"}, 3);
  ASSERT_TRUE(SendKind("magenta_block"));  // a kind with a toy in the rack is never drawn
  auto& magnet = PlaceMagnet(2, 1);
  RunMagnet(magnet);
  EXPECT_EQ(atFirst, (std::set<std::string>{"teal_ball", "lime_drum"}));
  EXPECT_EQ(atSecond, atFirst) << "the second and third toys of each kind";
  EXPECT_TRUE(ToysOf("teal_ball").empty());
  EXPECT_TRUE(ToysOf("lime_drum").empty());
  EXPECT_EQ(ToysOf("magenta_block").size(), 3u);
  EXPECT_TRUE(stockAsset->IsInUse()) << "stock left";
}

// More draws than kinds: the draw ends with the kinds there are, and the
// magnet still removes itself.
TEST_F(MagnetPowerUpTest, AKindRunningOutMidDrawEndsTheDrawAndTheMagnetStillGoes) {
  PlaceToys({"TealBallToy", "LimeDrumToy"}, 3);
  Engine::Destroy(*ToysOf("lime_drum").back());  // a kind of two
  harness.StepFrames(1);
  auto& magnet = PlaceMagnet(4, 0);
  RunMagnet(magnet);
  EXPECT_EQ(atFirst, (std::set<std::string>{"teal_ball", "lime_drum"}));
  EXPECT_EQ(Pool().ToyCount(), 0);
  EXPECT_FALSE(stockAsset->IsInUse()) << "no stock left";
}

TEST_F(MagnetPowerUpTest, AMagnetWithNoKindToDrawGoesAtOnce) {
  PlaceToys({"TealBallToy"}, 1);  // a lone toy is no pair
  auto& magnet = PlaceMagnet(1, 0);
  RunMagnet(magnet);
  EXPECT_TRUE(atFirst.empty());
  EXPECT_EQ(ToysOf("teal_ball").size(), 1u);
}

}  // namespace
}  // namespace Vessik::Testing
