// Models by reference: made once, in a later frame, shared, released with
// their last holder; instantiations keep their own placement and completion.
#include "platform/addressing/AssetAddressing.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/SceneObject.h"
#include "support/TestGame.h"

namespace Vessik::Engine::Addressing {
namespace {

// The harness is declared first because members are initialised in declaration order, and creating
// the owner and fetching the addressing both come after the game exists.
class AssetAddressingTest : public ::testing::Test {
 protected:
  AssetAddressingTest() : owner(SceneObject::Create("Owner")), addressing(AssetAddressing::Current()) {
    // The maker counts models made, not loads or instances, which lets the tests tell sharing from
    // making again.
    addressing.AddModel("crate", [this](SceneObject&) { ++made; });
  }

  Testing::TestGame harness;
  SceneObject& owner;
  AssetAddressing& addressing;
  int made = 0;
  const ModelReference crate{"crate"};
};

TEST_F(AssetAddressingTest, ALoadCompletesInALaterFrameAndTwoLoadsMakeTheModelOnce) {
  auto first = addressing.LoadAsync(crate);
  auto second = addressing.LoadAsync(crate);
  int completions = 0;
  // The callback is attached while the load is still pending, and must run once although two loads
  // share the model.
  first->OnCompleted(owner, [&](ModelLoad&) { ++completions; });
  EXPECT_FALSE(first->IsDone());
  harness.StepFrames(1);
  EXPECT_TRUE(first->IsDone() && second->IsDone());
  EXPECT_EQ(first->Result(), second->Result());
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(addressing.LoadCount("crate"), 1);
}

TEST_F(AssetAddressingTest, EachInstantiationKeepsItsPlacementAndCompletion) {
  auto load = addressing.LoadAsync(crate);
  std::vector<std::pair<int, glm::vec3>> placed;
  for (int i = 0; i < 3; ++i) {
    // The callback runs in a later frame, after the loop has ended, so i is captured by value. The
    // quaternion takes w first, so (1, 0, 0, 0) is no rotation.
    addressing.InstantiateAsync(load, glm::vec3(i, 0, 0), glm::quat(1, 0, 0, 0), nullptr, owner,
                                [&placed, i](SceneObject& copy) { placed.emplace_back(i, copy.transform().Position()); });
  }
  EXPECT_TRUE(placed.empty());
  harness.StepFrames(1);
  ASSERT_EQ(placed.size(), 3u);
  // Comparing by index also requires the completions to arrive in the order of the calls.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(placed[i], std::make_pair(i, glm::vec3(i, 0, 0)));
}

TEST_F(AssetAddressingTest, TheModelGoesWithItsLastHolderAndALaterLoadMakesItAgain) {
  auto load = addressing.LoadAsync(crate);
  SceneObject* copy = nullptr;
  addressing.InstantiateAsync(load, {}, glm::quat(1, 0, 0, 0), nullptr, owner, [&](SceneObject& made) { copy = &made; });
  harness.StepFrames(1);
  ASSERT_NE(copy, nullptr);
  addressing.Release(load);
  addressing.Release(load);  // a second release does nothing
  EXPECT_TRUE(addressing.IsLoaded("crate")) << "the instance still holds the model";
  Destroy(*copy);
  // Destroying the copy directly lets go of the model only as frames pass, so the check comes
  // after stepping.
  harness.StepFrames(2);
  EXPECT_FALSE(addressing.IsLoaded("crate")) << "a destroyed instance lets go";

  auto again = addressing.LoadAsync(crate);
  harness.StepFrames(1);
  EXPECT_TRUE(again->Result());
  // The count of 2 shows that the model was really dropped and not kept in a cache.
  EXPECT_EQ(made, 2);
}

TEST_F(AssetAddressingTest, ReleasingAnInstanceDestroysItAndLetsGo) {
  auto load = addressing.LoadAsync(crate);
  SceneObject* copy = nullptr;
  addressing.InstantiateAsync(load, {}, glm::quat(1, 0, 0, 0), nullptr, owner, [&](SceneObject& made) { copy = &made; });
  harness.StepFrames(1);
  addressing.Release(load);
  addressing.ReleaseInstance(*copy);
  // No frame is stepped after ReleaseInstance, so both the destruction and the release of the
  // model must take effect within the call. The load was released before, which left the instance
  // as the last holder.
  EXPECT_FALSE(copy->IsAlive());
  EXPECT_FALSE(addressing.IsLoaded("crate"));
}

TEST_F(AssetAddressingTest, AMakerThatThrowsFailsTheLoad) {
  addressing.AddModel("broken", [](SceneObject&) { throw std::runtime_error("no mesh"); });
  auto load = addressing.LoadAsync({"broken"});
  harness.StepFrames(1);
  // The exception must not leave the frame step. A failed load also counts as done, so callers
  // need to ask Failed before they use the result.
  EXPECT_TRUE(load->IsDone() && load->Failed());
  EXPECT_FALSE(addressing.IsLoaded("broken"));
  EXPECT_TRUE(harness.logs().Contains(Engine::LogLevel::Error, "making the model broken"));
}

TEST_F(AssetAddressingTest, AnUnknownKeyFailsAndADestroyedOwnerGetsNothing) {
  EXPECT_FALSE(addressing.IsValidKey({"nothing"}));
  auto missing = addressing.LoadAsync({"nothing"});
  auto load = addressing.LoadAsync(crate);
  bool called = false;
  auto& doomed = SceneObject::Create("Doomed");
  // The owner dies before the load completes, so its callback must be dropped, not run late.
  addressing.InstantiateAsync(load, {}, glm::quat(1, 0, 0, 0), nullptr, doomed, [&](SceneObject&) { called = true; });
  Destroy(doomed);
  harness.StepFrames(1);
  EXPECT_TRUE(missing->IsDone() && missing->Failed());
  EXPECT_FALSE(called);
  addressing.Release(load);
  // With the load released, only a hold left behind by the dropped instantiation could keep the
  // model in memory.
  harness.StepFrames(1);
  EXPECT_FALSE(addressing.IsLoaded("crate")) << "the dropped instantiation holds nothing";
}

}  // namespace
}  // namespace Vessik::Engine::Addressing
