// The foundation's utilities that no road of the game calls: each is driven
// here as a developer who placed it would use it.
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <limits>
#include <thread>

#include "foundation/ApplicationExtensions.h"
#include "foundation/Bezier.h"
#include "foundation/ComponentHelper.h"
#include "foundation/GameMechanicHelper.h"
#include "foundation/Job.h"
#include "foundation/MaterialChanger.h"
#include "foundation/ObjectPooler.h"
#include "foundation/PreferenceHelper.h"
#include "foundation/RectTransformExtensions.h"
#include "platform/engine/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "support/TestGame.h"

namespace Vessik::Core {
namespace {

using Engine::LogLevel;
using Engine::SceneObject;
using ::testing::ElementsAre;

// Stands for "leave this part as it is" in the RectTransformExtensions calls below. Infinity can
// take that role because it is no usable size, scale or offset, while 0 and negative numbers are.
constexpr float Keep = std::numeric_limits<float>::infinity();

TEST(BezierTest, TheQuadraticPointAndTheCurveEndingAtItsLastPoint) {
  Testing::TestGame harness;
  auto& curve = SceneObject::Create("Curve").Add<Bezier>();
  SceneObject::Create("Second").Add<Bezier>();
  EXPECT_EQ(Bezier::Instance(), &curve);  // the first one woken
  glm::vec3 p0{0, 0, 0}, p1{1, 2, 0}, p2{2, 0, 0};
  // With t = 0.5 the weights are 0.25, 0.5 and 0.25, so x is 0.5 * 1 + 0.25 * 2 = 1 and y is 0.5 *
  // 2 = 1. The curve passes below its control point p1.
  EXPECT_EQ(Bezier::CalculateQuadraticBezierPoint(0.5f, p0, p1, p2), glm::vec3(1, 1, 0));
  EXPECT_EQ(Bezier::CalculateLinearBezierPoint(0.25f, p0, p2), glm::vec3(0.5f, 0, 0));
  // The number of points may be anything from 40 to 49, so the curve is drawn twenty times to give
  // a count outside that range more chances to show.
  for (int draw = 0; draw < 20; ++draw) {
    auto points = curve.DrawLinearCurve(p0, p1, p2);
    ASSERT_GE(points.size(), 40u);
    ASSERT_LE(points.size(), 49u);
    // Exact equality holds only if the last step reaches t = 1 itself; a curve that stopped one
    // step short would leave a gap before p2.
    EXPECT_EQ(points.back(), p2);
    EXPECT_NE(points.front(), p0);  // t starts at 1 / n
  }
}

// The scale runs evenly from 3 to 1 over the two seconds: halfway it is 3 - 2 * 0.5 = 2. The
// parent then goes 12 seconds after the shrinking ends, at about 14 seconds in all.
TEST(GameMechanicHelperTest, ScaleOverTimeShrinksToAThirdThenTakesTheParent12SecondsLater) {
  Testing::TestGame harness;
  auto& parent = SceneObject::Create("Blade");
  auto& child = SceneObject::Create("Piece", &parent.transform());
  child.transform().SetLocalScale(glm::vec3(3));
  auto& helper = parent.Add<GameMechanicHelper>();
  helper.StartTask(GameMechanicHelper::ScaleOverTime(2, &child));
  harness.StepSeconds(1);
  // The tolerance covers the frame steps, which need not land exactly on the one second mark.
  EXPECT_NEAR(child.transform().LocalScale().x, 2, 0.05f);
  harness.StepSeconds(1.1);
  EXPECT_FLOAT_EQ(child.transform().LocalScale().x, 1);
  Engine::ObjectRef<SceneObject> blade(parent);
  // The clock stands at 2.1 + 11.5 = 13.6 seconds here, just before the removal, and at 14.6 after
  // the next step.
  harness.StepSeconds(11.5);
  EXPECT_TRUE(blade);
  harness.StepSeconds(1);
  EXPECT_FALSE(blade);
}

// The task runs on a third object, so what disappears is the parent of the shrunk piece and not
// the owner of the helper. The parent has to be known before the piece is destroyed, since it
// can't be asked afterwards.
TEST(GameMechanicHelperTest, AnObjectGoneMidwayStillTakesItsParent) {
  Testing::TestGame harness;
  auto& holder = SceneObject::Create("Holder");
  auto& parent = SceneObject::Create("Blade");
  auto& child = SceneObject::Create("Piece", &parent.transform());
  holder.Add<GameMechanicHelper>().StartTask(GameMechanicHelper::ScaleOverTime(5, &child));
  harness.StepSeconds(1);
  Engine::Destroy(child);
  Engine::ObjectRef<SceneObject> blade(parent);
  // The wait counts from the loss of the piece: 1 + 12 = 13 seconds, and the clock now shows 13.5.
  // Counted from the planned end of the shrinking it would have lasted until second 17.
  harness.StepSeconds(12.5);
  EXPECT_FALSE(blade);
}

// The upper blade turns at 150 to 200 degrees a second and the lower one at 80 to 120, so half a
// second gives 75 to 100 and 40 to 60. Five degrees either way allow for the frame steps.
TEST(GameMechanicHelperTest, BladesSpinAtTheirOwnSpeeds) {
  Testing::TestGame harness;
  auto& upper = SceneObject::Create("Upper");
  auto& lower = SceneObject::Create("Lower");
  upper.Add<GameMechanicHelper>().StartTask(GameMechanicHelper::SpinObject(&upper, true));
  lower.Add<GameMechanicHelper>().StartTask(GameMechanicHelper::SpinObject(&lower, false));
  harness.StepSeconds(0.5);
  // The angle of a quaternion carries no direction, so only the amount of turning is compared.
  // Half a second keeps it well under 180 degrees, where the reading is unambiguous.
  auto turned = [](SceneObject& object) {
    return glm::degrees(glm::angle(object.transform().LocalRotation()));
  };
  EXPECT_GE(turned(upper), 0.5f * 150 - 5);
  EXPECT_LE(turned(upper), 0.5f * 200 + 5);
  EXPECT_GE(turned(lower), 0.5f * 80 - 5);
  EXPECT_LE(turned(lower), 0.5f * 120 + 5);
}

class ObjectPoolerTest : public ::testing::Test {
 protected:
  // Builds a pooler with one pool, tagged "cube", of the given size. The pool is added before the
  // first frame because the queues are filled during that frame; tests can use poolDictionary as
  // soon as this returns.
  ObjectPooler& MakePooler(int size) {
    model = &SceneObject::CreateTemplate("Cube");
    auto& pooler = SceneObject::Create("Pooler").Add<ObjectPooler>();
    pooler.pools.push_back({"cube", model, &SceneObject::Create("Start").transform(), size});
    harness.StepFrames(1);
    return pooler;
  }
  Testing::TestGame harness;
  SceneObject* model = nullptr;
};

// Asking for a tag that has no pool is tolerated: the caller gets a null pointer to check, and the
// log line is information, not a warning.
TEST_F(ObjectPoolerTest, AnUnknownTagIsAnInfoLineAndNothing) {
  auto& pooler = MakePooler(2);
  EXPECT_EQ(pooler.SpawnFromPool("sphere", nullptr, {}, true), nullptr);
  EXPECT_TRUE(harness.logs().Contains(LogLevel::Info, "Pool with tag doesn't exist : Tag -> sphere"));
}

// The queue starts as first, second, third. The active first is moved to the back, giving second,
// third, first; second is then handed out and also goes to the back, leaving third, first, second.
TEST_F(ObjectPoolerTest, ActiveObjectsArePassedOverAndTheSpawnedOneGoesLast) {
  auto& pooler = MakePooler(3);
  auto& queue = pooler.poolDictionary["cube"];
  ASSERT_EQ(queue.size(), 3u);
  SceneObject* first = queue[0].Get();
  SceneObject* second = queue[1].Get();
  SceneObject* third = queue[2].Get();
  first->SetActive(true);
  auto& parent = SceneObject::Create("Parent");
  // The position is taken relative to the new parent, which is why the local position is compared
  // below.
  SceneObject* spawned = pooler.SpawnFromPool("cube", &parent.transform(), {1, 2, 3}, true);
  EXPECT_EQ(spawned, second);
  EXPECT_TRUE(second->IsActiveSelf());
  EXPECT_EQ(second->transform().Parent(), &parent.transform());
  EXPECT_EQ(second->transform().LocalPosition(), glm::vec3(1, 2, 3));
  std::vector<SceneObject*> order;
  // The queue holds references, so they are unwrapped to plain pointers that ElementsAre can
  // compare by identity.
  for (auto& object : queue) order.push_back(object.Get());
  EXPECT_THAT(order, ElementsAre(third, first, second));
}

// A pool doesn't grow: with size 2 the third request finds both objects active and returns null.
TEST_F(ObjectPoolerTest, APoolWithNoInactiveObjectWarnsAndSpawnsNone) {
  auto& pooler = MakePooler(2);
  ASSERT_NE(pooler.SpawnFromPool("cube", nullptr, {}, true), nullptr);
  ASSERT_NE(pooler.SpawnFromPool("cube", nullptr, {}, true), nullptr);
  EXPECT_EQ(pooler.SpawnFromPool("cube", nullptr, {}, true), nullptr);
  EXPECT_TRUE(harness.logs().Contains(LogLevel::Warning, "has no inactive object left"));
  // Disabling the pool makes its objects inactive again, so the next request succeeds without new
  // objects being created by the test.
  pooler.DisablePool("cube");
  EXPECT_NE(pooler.SpawnFromPool("cube", nullptr, {}, false), nullptr);
}

// Two direct children carry the tag, but only the second has an image. The tagged grandchild has
// one too and must not be found, as the search stays one level deep.
TEST(ComponentHelperTest, FindsOnDirectTaggedChildrenAndKeepsAGapWhereOneLacksIt) {
  Testing::TestGame harness;
  auto& parent = SceneObject::Create("Parent");
  auto& plain = SceneObject::Create("Plain", &parent.transform());
  plain.SetTag("Slot");
  auto& withImage = SceneObject::Create("WithImage", &parent.transform());
  withImage.SetTag("Slot");
  auto& image = withImage.Add<Engine::Widgets::Image>();
  auto& grandchild = SceneObject::Create("Deep", &withImage.transform());
  grandchild.SetTag("Slot");
  grandchild.Add<Engine::Widgets::Image>();
  // The single search settles on the first child with the tag. That child has no image, so the
  // result is null even though a later tagged child has one.
  EXPECT_EQ(ComponentHelper::FindComponentInChildWithTag<Engine::Widgets::Image>(parent, "Slot"), nullptr);
  // The list has one entry for each tagged direct child, in child order, so positions still match
  // the children. Callers must check entries for null.
  EXPECT_THAT(ComponentHelper::FindComponentsInChildWithTag<Engine::Widgets::Image>(parent, "Slot"),
              ElementsAre(nullptr, &image));
  EXPECT_TRUE(ComponentHelper::FindComponentsInChildWithTag<Engine::Widgets::Image>(parent, "None").empty());
}

TEST(PreferenceHelperTest, KeepsTheExitTimeAndThePlayedFlagUntilClearAll) {
  Testing::TestGame harness;
  auto& helper = PreferenceHelper::Instance();
  EXPECT_FALSE(helper.IsPlayedAnyGame());
  // With nothing stored the getter still returns a text, but reading must not write: the key stays
  // absent.
  std::string unset = helper.GetExitTimeFromGame();
  EXPECT_FALSE(unset.empty());
  EXPECT_FALSE(Engine::PreferenceStore::Current().HasKey(PreferenceHelper::ExitTimeKey));
  helper.SetExitTimeFromGame();
  std::string stored = helper.GetExitTimeFromGame();
  // Moving the clock an hour ahead separates a stored time from a freshly made one; a getter that
  // formatted the current time would now differ.
  harness.MoveClock(3600);
  EXPECT_EQ(helper.GetExitTimeFromGame(), stored);
  helper.SetPlayedAnyGame();
  Engine::PreferenceStore::Current().SetString("other", "kept until cleared");
  // The restart shows that the values reached the store and weren't just held in the helper, so
  // the instance is fetched again afterwards.
  harness.Restart();
  EXPECT_TRUE(PreferenceHelper::Instance().IsPlayedAnyGame());
  EXPECT_EQ(PreferenceHelper::Instance().GetExitTimeFromGame(), stored);
  // This empties the whole preference store, including keys the helper never wrote, as "other"
  // shows.
  PreferenceHelper::Instance().ClearAll();
  harness.Restart();
  EXPECT_FALSE(PreferenceHelper::Instance().IsPlayedAnyGame());
  EXPECT_FALSE(Engine::PreferenceStore::Current().HasKey("other"));
}

struct VersionCase {
  const char* version;
  const char* text;
};

class VersionNumberTest : public ::testing::TestWithParam<VersionCase> {};

// A text that already has a dot only gains the "v". Otherwise a dot goes in after the first
// character: "123" becomes "v1.23" and "7" becomes "v7.". An empty text has no first character and
// gives just "v".
TEST_P(VersionNumberTest, PutsAVBeforeTheVersionAndADotOnlyWhereNoneIs) {
  EXPECT_EQ(ApplicationExtensions::GetVersionNumber(GetParam().version), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Versions, VersionNumberTest,
                         ::testing::Values(VersionCase{"1.2.3", "v1.2.3"}, VersionCase{"123", "v1.23"},
                                           VersionCase{"7", "v7."}, VersionCase{"", "v"}));

TEST(JobTest, TheFinishingStepRunsOnTheMainThreadOnceTheWorkIsDone) {
  // Declared before the job, as are the other captured variables, so they are destroyed after it.
  std::atomic<bool> release = false;
  std::thread::id workThread, finishThread;
  int finished = 0;
  Job job([&](std::stop_token) {
            // The work holds here until the test releases it, which makes the first Update certain
            // to meet an unfinished job whatever the thread timing.
            workThread = std::this_thread::get_id();
            while (!release) std::this_thread::yield();
          },
          [&] {
            finishThread = std::this_thread::get_id();
            ++finished;
          });
  job.Start();
  EXPECT_FALSE(job.Update());
  release = true;
  while (!job.IsDone()) std::this_thread::yield();
  // The first Update after the work ends runs the finishing step on the calling thread. Later ones
  // still return true but don't run it again, so the count stays at 1.
  EXPECT_TRUE(job.Update());
  EXPECT_TRUE(job.Update());
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(finishThread, std::this_thread::get_id());
  EXPECT_NE(workThread, std::this_thread::get_id());
}

// The work has to watch its stop token: Abort waits for it to return, and a loop that ignored the
// token would block the caller for good.
TEST(JobTest, AnAbortStopsTheWorkJoinsItAndDropsTheFinishingStep) {
  std::atomic<bool> sawStop = false;
  bool finished = false;
  Job job(
      [&](std::stop_token stop) {
        while (!stop.stop_requested()) std::this_thread::yield();
        sawStop = true;
      },
      [&] { finished = true; });
  job.Start();
  job.Abort();
  EXPECT_TRUE(sawStop);  // joined: the work has returned
  EXPECT_TRUE(job.IsDone());
  // An aborted job counts as done, yet Update returns false, so a caller can tell it from one that
  // finished.
  EXPECT_FALSE(job.Update());
  EXPECT_FALSE(finished);
}

TEST(RectTransformExtensionsTest, InfinityLeavesAPartAlone) {
  Testing::TestGame harness;
  auto& canvas = SceneObject::Create("Canvas", std::make_unique<Engine::Widgets::RectTransform>());
  auto& rect = *Engine::Widgets::RectTransform::Of(canvas.Add<Engine::Widgets::Image>());
  rect.SetSizeDelta({200, 100});
  RectTransformExtensions::SetSize(rect, Keep, 50);
  EXPECT_EQ(rect.SizeDelta(), glm::vec2(200, 50));
  EXPECT_EQ(RectTransformExtensions::GetWidth(rect), 200);
  EXPECT_EQ(RectTransformExtensions::GetHeight(rect), 50);
  RectTransformExtensions::SetScale(rect, 2, Keep);
  EXPECT_EQ(rect.LocalScale(), glm::vec3(2, 1, 1));
  // With the anchors stretched over the parent, the offsets become distances from the parent's
  // edges, which is what the next calls set.
  rect.SetAnchors({0, 0}, {1, 1});
  // The order is left, right, top, bottom. Left and bottom go into OffsetMin as they are; right
  // and top go into OffsetMax negated, so a right margin of 20 reads as -20.
  RectTransformExtensions::SetOffset(rect, 10, 20, Keep, 5);
  EXPECT_EQ(rect.OffsetMin(), glm::vec2(10, 5));
  EXPECT_EQ(rect.OffsetMax().x, -20);
  // Kept to prove that the later -30 comes from the call and wasn't already there.
  float topBefore = rect.OffsetMax().y;
  RectTransformExtensions::SetOffset(rect, Keep, Keep, 30, Keep);
  EXPECT_EQ(rect.OffsetMax().y, -30);
  EXPECT_NE(topBefore, -30);
  EXPECT_EQ(rect.OffsetMin(), glm::vec2(10, 5));
}

TEST(MaterialChangerTest, TheTextureGoesOnEveryCollectedMaterialAndNoneChangesNothing) {
  Testing::TestGame harness;
  auto& body = SceneObject::Create("Body").Add<Engine::Render::MeshRenderer>();
  auto& head = SceneObject::Create("Head").Add<Engine::Render::MeshRenderer>();
  auto& later = SceneObject::Create("Later").Add<Engine::Render::MeshRenderer>();
  body.mainTexture = head.mainTexture = later.mainTexture = "panel";
  auto& changer = SceneObject::Create("Skin").Add<MaterialChanger>();
  changer.renderers = {&body, &head};
  // The renderers' materials are collected during this frame, so the list must be filled before
  // it.
  harness.StepFrames(1);
  changer.renderers.push_back(&later);  // after the collection: left alone

  // No new texture has been chosen yet, and the call must then keep the old one instead of
  // blanking the materials.
  changer.ChangeMaterials();
  EXPECT_EQ(body.mainTexture, "panel");

  changer.newTexture = "icon_star";
  changer.ChangeMaterials();
  EXPECT_EQ(body.mainTexture, "icon_star");
  EXPECT_EQ(head.mainTexture, "icon_star");
  EXPECT_EQ(later.mainTexture, "panel");
}

}  // namespace
}  // namespace Vessik::Core
