/*
 * Checks the arithmetic that brings a row to the middle of a scroll list, and the name and folder
 * of a screenshot. The scroll tests build a view, a list and a row in code, move the row and
 * compare the normalised position that comes back, where 0 is the bottom of the list and 1 the
 * top. The screenshot test sets the time zone and the screen size before it adds TakeSS, as its
 * expected values depend on them.
 */
#include <gtest/gtest.h>

#include "foundation/ScrollExtensions.h"
#include "foundation/TakeSS.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/services/AppInfoService.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "support/ScopedTimeZone.h"
#include "support/TestGame.h"

namespace Vessik::Core {
namespace {

using Engine::SceneObject;
using Engine::Widgets::RectTransform;

RectTransform& Rect(const std::string& name, Engine::Transform* parent, glm::vec2 size) {
  // The object is created with a RectTransform as its transform, which the cast relies on.
  auto& rect = static_cast<RectTransform&>(SceneObject::Create(name, std::make_unique<RectTransform>(), parent).transform());
  rect.SetSizeDelta(size);
  return rect;
}

// A 400-unit-high view over a 1400-unit-high list, with a row at `y` from the list's centre.
class ScrollExtensionsTest : public ::testing::Test {
 protected:
  ScrollExtensionsTest() {
    view = &Rect("View", nullptr, {300, 400});
    scroll = &view->Owner().Add<Engine::Widgets::ScrollRect>();
    content = &Rect("Content", view, {300, 1400});
    scroll->content = content;
    row = &Rect("Row", content, {300, 100});
  }
  float CentredAt(float y) {
    row->SetLocalPosition({0, y, 0});
    return ScrollExtensions::ScrollToCenter(*scroll, *row, ScrollExtensions::Axis::Vertical);
  }
  Testing::TestGame test;
  RectTransform* view = nullptr;
  Engine::Widgets::ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  RectTransform* row = nullptr;
};

TEST_F(ScrollExtensionsTest, ScrollToCenterBringsTheRowMidwayAndStaysWithinTheList) {
  EXPECT_FLOAT_EQ(CentredAt(0), 0.5f);
  // The list can travel 1400 - 400 = 1000 units, so a row 250 below the centre gives 0.5 - 250 /
  // 1000 = 0.25.
  EXPECT_FLOAT_EQ(CentredAt(-250), 0.25f);
  EXPECT_FLOAT_EQ(CentredAt(-680), 0);  // near the bottom edge: no further than the list goes
  // 0.5 + 680 / 1000 = 1.18, held at 1.
  EXPECT_FLOAT_EQ(CentredAt(680), 1);
  EXPECT_FLOAT_EQ(ScrollExtensions::NormalizeScrollDistance(*scroll, ScrollExtensions::Axis::Vertical, 250), 0.25f);
}

TEST_F(ScrollExtensionsTest, BoundsAreTakenIntoTheTargetsSpaceAndNoneWithoutASource) {
  row->SetLocalPosition({10, 200, 0});
  auto bounds = ScrollExtensions::TransformBoundsTo(row, *content);
  ASSERT_TRUE(bounds);
  EXPECT_FLOAT_EQ(bounds->center.y, 200);
  EXPECT_FLOAT_EQ(bounds->size.x, 300);
  EXPECT_FALSE(ScrollExtensions::TransformBoundsTo(nullptr, *content));
  scroll->content = {};
  EXPECT_FLOAT_EQ(CentredAt(0), 0);  // no list: nothing to scroll
}

TEST(TakeSSTest, AScreenshotIsNamedByProductSizeAndLocalTimeBesideTheDataFolder) {
  Testing::ScopedTimeZone zone("Europe/Istanbul");
  Testing::TestGame test;
  Engine::Screen::State().SetSize(540, 960);
  auto& shots = SceneObject::Create("Shots").Add<TakeSS>();
  test.StepFrames(1);
  EXPECT_EQ(shots.resWidth, 540);
  EXPECT_TRUE(std::filesystem::is_directory(test.dataFolder() / ".." / "ScreenShots"));
  std::string product = Engine::Services::AppInfoService::Current().DisplayName();
  // The test clock starts at 09:30 UTC, 12:30 in Istanbul.
  EXPECT_EQ(shots.ScreenShotName(1080, 1920).filename().string(), product + "_1080x1920_2026-03-14_12-30-00.png");
}

}  // namespace
}  // namespace Vessik::Core
