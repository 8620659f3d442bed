/*
 * Animates interface elements, such as rectangle position and size, image colour and fill, group
 * alpha and text colour, and checks the values they end on. The fixture offers one element with a
 * rectangle transform, and the tests add the components they need to its object. Tweens on
 * different properties of one element run side by side without disturbing each other. A component
 * can also serve as the target when its tweens are killed.
 */
#include "platform/tween/WidgetTweens.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "support/TestGame.h"

namespace Vessik::Engine::Tweens {
namespace {

using Widgets::CanvasGroup;
using Widgets::Image;
using Widgets::RectTransform;
using Widgets::Text;

class WidgetTweensTest : public ::testing::Test {
 protected:
  Testing::TestGame game;
  // transform() returns the base type. The cast holds because the object was created with a
  // RectTransform handed over as its transform.
  RectTransform& rect = static_cast<RectTransform&>(
      SceneObject::Create("Element", std::make_unique<RectTransform>()).transform());
};

TEST_F(WidgetTweensTest, RectangleMovesAndResizes) {
  AnchoredPositionTo(rect, {100, -50}, 0.5f);
  SizeTo(rect, {300, 40}, 0.5f);
  game.StepSeconds(0.25);
  EXPECT_NEAR(rect.AnchoredPosition().x, 50.0f, 1e-3f);
  game.StepSeconds(0.25);
  EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(100, -50));
  EXPECT_EQ(rect.SizeDelta(), glm::vec2(300, 40));
  // Both tweens work on the same position at the same time, so each may write its own axis only.
  // If one wrote the whole vector, the other's value would be lost.
  AnchoredXTo(rect, -350, 0.5f).WithEase(Ease::InOutSine);
  AnchoredYTo(rect, 10, 0.5f);
  game.StepSeconds(0.5);
  EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(-350, 10));
}

TEST_F(WidgetTweensTest, FadesColoursAndFillsOnRealTime) {
  // The game clock stands still here, so these tweens finish only because each is put on real
  // time.
  Time::SetScale(0);
  auto& image = rect.Owner().Add<Image>();
  auto& group = rect.Owner().Add<CanvasGroup>();
  auto& label = SceneObject::Create("Label", std::make_unique<RectTransform>(), &rect).Add<Text>();
  image.color = Color(1, 0, 0, 1);
  image.SetFillAmount(0.2f);
  FadeTo(image, 0.25f, 0.2f).SetTimeBase(TimeBase::Real);
  FillTo(image, 0.8f, 0.2f).SetTimeBase(TimeBase::Real);
  FadeTo(group, 0, 0.2f).SetTimeBase(TimeBase::Real);
  ColorTo(label, Color(0, 0, 1, 0.5f), 0.2f).SetTimeBase(TimeBase::Real);
  game.StepSeconds(0.2);
  // The fade changes alpha alone: the red set above stays as it was while alpha goes from 1 to
  // 0.25.
  EXPECT_EQ(image.color, Color(1, 0, 0, 0.25f));
  EXPECT_FLOAT_EQ(image.FillAmount(), 0.8f);
  EXPECT_FLOAT_EQ(group.alpha, 0.0f);
  EXPECT_EQ(label.color, Color(0, 0, 1, 0.5f));
}

TEST_F(WidgetTweensTest, OvershootingFillStaysWithinItsRange) {
  auto& image = rect.Owner().Add<Image>();
  image.SetFillAmount(0);
  // OutBack passes its end before settling. With the usual constants it stands at about 1.08 at 70
  // % of the time, so a reading of exactly 1 shows the fill amount being held to its range.
  FillTo(image, 1, 1.0f).WithEase(Ease::OutBack);
  game.StepSeconds(0.7);
  EXPECT_FLOAT_EQ(image.FillAmount(), 1.0f);
}

TEST_F(WidgetTweensTest, KillByTheElementStopsItsTweens) {
  auto& image = rect.Owner().Add<Image>();
  FadeTo(image, 0, 1.0f);
  game.StepSeconds(0.5);
  // The image component is the target here, not its object or transform. Alpha stays at the 0.5
  // reached halfway through the fade.
  EXPECT_EQ(Kill(image), 1);
  game.StepSeconds(0.5);
  EXPECT_NEAR(image.color.a, 0.5f, 1e-3f);
}

}  // namespace
}  // namespace Vessik::Engine::Tweens
