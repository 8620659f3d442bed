// The prize wheel of the popups scene, laid out from a prize list set before
// the scene starts: piece sizes by count, where the disc's resting angle and
// a drawn spin land, one piece angle for layout and landing, the grants,
// and lists the wheel refuses.
#include "scenes/WheelPopup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "economy/PowerUp.h"
#include "economy/Resource.h"
#include "economy/UnlimitedLives.h"
#include "platform/engine/Clock.h"
#include "platform/engine/SceneSearch.h"
#include "platform/engine/Screen.h"
#include "platform/ui/RectTransform.h"
#include "scenes/GameSetup.h"
#include "scenes/SceneBuilders.h"
#include "support/TestGame.h"
#include "ui/PiecePrefabController.h"
#include "ui/PickerWheel.h"
#include "ui/PickerWheelRewardController.h"
#include "ui/WheelDatas.h"

namespace Vessik::Scenes {
namespace {

using UI::RewardType;
using UI::WheelData;

class WheelPopupTest : public ::testing::Test {
 protected:
  // Assets are loaded here because Start overwrites the WheelDatas asset before it loads the
  // scene.
  WheelPopupTest() {
    Engine::Screen::State().SetSize(1080, 1920);
    harness.game().LoadAssets();
  }
  // The popups scene with `prizes` prizes "P0", "P1" … of gold, started.
  UI::PickerWheel& Start(int prizes) {
    std::vector<WheelData> list;
    // The number in the label is the prize's index; PieceUnderThePointer parses it back out of the
    // laid-out piece.
    for (int i = 0; i < prizes; ++i) list.push_back({RewardType::Gold, "icon_gold", "P" + std::to_string(i), 10});
    return Start(list);
  }
  // The order matters: the list goes into the asset first, then the scene loads and two frames
  // run, so that the layout is made from this list when the wheel is returned.
  UI::PickerWheel& Start(std::vector<WheelData> list) {
    Asset<UI::WheelDatas>("WheelDatas").spinWheelDatas = std::move(list);
    harness.game().Scenes().SetTable(SceneTable());
    harness.game().Scenes().Load(ScenePath("popups_Tavolin_v2"));
    harness.StepFrames(2);
    return *Engine::FindNamed("SpinWheelPopupWheel")->Get<UI::PickerWheel>();
  }
  template <typename T>
  T& Asset(const std::string& name) {
    return harness.game().Assets().Get<T>(name);
  }
  // The laid-out pieces' visuals, in wheel order.
  static std::vector<Engine::Widgets::RectTransform*> Visuals(UI::PickerWheel& wheel) {
    std::vector<Engine::Widgets::RectTransform*> visuals;
    for (auto* piece : wheel.wheelPiecesParent->Children()) {
      // Children that are inactive or no longer alive are not part of the layout and would upset
      // both the counts and the order.
      if (!piece->Owner().IsActive() || !piece->Owner().IsAlive()) continue;
      visuals.push_back(static_cast<Engine::Widgets::RectTransform*>(piece->Children().front()));
    }
    return visuals;
  }
  static int ActiveChildren(Engine::Transform& parent) {
    int count = 0;
    for (auto* child : parent.Children()) count += child->Owner().IsActive() && child->Owner().IsAlive() ? 1 : 0;
    return count;
  }
  // The piece whose visual stands nearest the pointer, straight up from the centre.
  static int PieceUnderThePointer(UI::PickerWheel& wheel) {
    // Works from world positions alone, so it is a check on LandedIndex that shares none of its
    // arithmetic. Returns -1 when no piece is laid out.
    const glm::vec3 centre = wheel.wheelPiecesParent->Position();
    int best = -1;
    float nearest = 1000;
    for (auto* visual : Visuals(wheel)) {
      glm::vec3 out = visual->Position() - centre;
      // With x passed before y the angle is measured from straight up: 0 at the top, 90 to the
      // right, -90 to the left. The absolute value treats both sides alike and is at most 180, so
      // the starting 1000 loses to the first visual.
      float degrees = std::abs(glm::degrees(std::atan2(out.x, out.y)));
      if (degrees < nearest) {
        nearest = degrees;
        // Drops the leading letter, so "P3" gives 3.
        best = std::stoi(visual->Owner().Get<UI::PiecePrefabController>()->label->text.substr(1));
      }
    }
    return best;
  }
  // Spins by `angle` and returns the label of the prize reported.
  std::string LandingOf(UI::PickerWheel& wheel, float angle) {
    std::string landed = "<none>";
    wheel.onSpinEndEvent = [&](const WheelData& data) { landed = data.label; };
    wheel.SpinTo(angle);
    // The extra tenth of a second carries the clock past the end of the spin.
    harness.StepSeconds(wheel.spinDuration + 0.1);
    EXPECT_FALSE(wheel.IsSpinning());
    // The callback refers to a local of this function, so it must not outlive the call.
    EXPECT_FALSE(wheel.onSpinEndEvent) << "cleared after the spin";
    return landed;
  }

  Testing::TestGame harness;
};

TEST_F(WheelPopupTest, PiecesAreLargerTheFewerThereAre) {
  struct Size {
    int prizes;
    glm::vec2 size;
  };
  // The sizes lie on a straight line between the counts 2 and 12: each piece fewer adds 6.3 to the
  // width and 5.3 to the height. For 8 prizes that is 81 + 4 * 6.3 = 106.2 by 160 + 4 * 5.3 =
  // 181.2.
  for (Size c : {Size{2, {144, 213}}, Size{7, {112.5f, 186.5f}}, Size{8, {106.2f, 181.2f}}, Size{12, {81, 160}}}) {
    SCOPED_TRACE(c.prizes);
    auto& wheel = Start(c.prizes);
    auto visuals = Visuals(wheel);
    ASSERT_EQ(static_cast<int>(visuals.size()), c.prizes);
    // One dividing line per piece.
    EXPECT_EQ(ActiveChildren(*wheel.linesParent), c.prizes);
    for (auto* visual : visuals) {
      EXPECT_NEAR(visual->SizeDelta().x, c.size.x, 0.01f);
      EXPECT_NEAR(visual->SizeDelta().y, c.size.y, 0.01f);
    }
    EXPECT_EQ(visuals[1]->Owner().Get<UI::PiecePrefabController>()->amount->text, "10");
  }
}

TEST_F(WheelPopupTest, EightPrizesLandByTheRestingAngleAndByTheDrawnAngle) {
  auto& wheel = Start(8);
  EXPECT_FLOAT_EQ(wheel.randomRotateAngle, 7200);
  // Eight pieces span 45 degrees each and piece 0 is centred on angle 0, so it reaches to 22.5: 10
  // is still inside it, 30 is in piece 1.
  EXPECT_EQ(wheel.LandedIndex(10), 0);
  EXPECT_EQ(wheel.LandedIndex(30), 1);
  // 7200 is 20 whole turns, which leaves 100 degrees. The spin lowers the resting angle, so the
  // disc stops at 360 - 100 = 260, and 260 / 45 = 5.8 is nearest to piece 6.
  EXPECT_EQ(LandingOf(wheel, 7300), "P6");
  // The disc now rests 100 degrees off, yet 7200 gives P0: the drawn angle counts from zero and
  // not from where the last spin stopped.
  EXPECT_EQ(LandingOf(wheel, 7200), "P0");
  EXPECT_EQ(LandingOf(wheel, 7560), "P0");
}

// Seven pieces: the piece the pointer shows is the prize, on both sides of every border.
TEST_F(WheelPopupTest, WithSevenPrizesThePieceUnderThePointerIsThePrizeAtEveryBorder) {
  auto& wheel = Start(7);
  const float piece = 360.0f / 7;
  for (int border = 0; border < 7; ++border) {
    for (float side : {-0.2f, 0.2f}) {
      // Borders lie half a piece past each centre. With pieces of about 51.43 degrees the first is
      // at 25.71, so it is tried at 25.51 and 25.91; the last, near 334.29, divides piece 6 from
      // piece 0.
      const float z = std::fmod(piece * border + piece / 2 + side + 360, 360);
      SCOPED_TRACE("z " + std::to_string(z));
      wheel.wheelCircle->SetLocalAngles({0, 0, z});
      EXPECT_EQ(wheel.LandedIndex(z), PieceUnderThePointer(wheel));
    }
  }
}

TEST_F(WheelPopupTest, PrizesAreAddedNeverSet) {
  Start(8);
  auto& rewards = *Engine::FindNamed("SpinWheelPopup")->Get<UI::PickerWheelRewardController>();
  std::vector<Economy::PowerUp*> powerUps;
  for (const char* name : {"HintPowerUp", "FreezeTimePowerUp", "MagnetPowerUp", "ExtraTimePowerUp"}) {
    powerUps.push_back(&Asset<Economy::PowerUp>(name));
    // A count other than zero lets the check tell adding from setting: 1 + 2 = 3, where setting
    // would give 2.
    powerUps.back()->SetCount(1);
  }
  rewards.SetReward({RewardType::QuadBoost, "", "", 2});
  for (auto* powerUp : powerUps) EXPECT_EQ(powerUp->Count(), 3) << powerUp->Name();

  auto& unlimited = Asset<Economy::UnlimitedLives>("UnlimitedLives");
  // Ends any running period, so that the first grant has nothing to extend.
  unlimited.SetUnlimitedTimeDuration(0);
  rewards.SetReward({RewardType::UnlimitedLives, "", "", 30});
  EXPECT_TRUE(unlimited.HaveUnlimitedLives());
  EXPECT_EQ(unlimited.CalculateRemainingTimes(), 30 * 60) << "a new period from now";
  harness.MoveClock(20 * 60);
  rewards.SetReward({RewardType::UnlimitedLives, "", "", 30});
  EXPECT_EQ(unlimited.CalculateRemainingTimes(), 40 * 60) << "10 minutes left, 30 more";

  auto& gold = Asset<Economy::Resource>("Gold");
  // At the maximum a grant is cut off; from 100 the same grant of 50 counts in full.
  gold.SetAmount(gold.Maximum());
  rewards.SetReward({RewardType::Gold, "", "", 50});
  EXPECT_EQ(gold.Amount(), gold.Maximum());
  gold.SetAmount(100);
  rewards.SetReward({RewardType::Gold, "", "", 50});
  EXPECT_EQ(gold.Amount(), 150);
  auto& lives = Asset<Economy::Resource>("Lives");
  lives.SetAmount(2);
  rewards.SetReward({RewardType::Life, "", "", 1});
  EXPECT_EQ(lives.Amount(), 3);
  // Carries an amount of 5 to show that a Fail prize ignores it: gold, lives and power-ups keep
  // their values.
  rewards.SetReward({RewardType::Fail, "", "", 5});
  EXPECT_EQ(gold.Amount(), 150);
  EXPECT_EQ(lives.Amount(), 3);
  for (auto* powerUp : powerUps) EXPECT_EQ(powerUp->Count(), 3) << powerUp->Name();
}

TEST_F(WheelPopupTest, AListOutsideTwoToTwelvePrizesIsAWarningNamingTheWheelWhichNeitherLaysOutNorSpins) {
  for (int prizes : {0, 1, 13}) {
    SCOPED_TRACE(prizes);
    // The harness is shared by all three passes, so without this the warning of an earlier list
    // would be counted again.
    harness.logs().Clear();
    auto& wheel = Start(prizes);
    EXPECT_EQ(harness.logs().Count(Engine::LogLevel::Warning,
                                   "[ PickerWheelwheel ]  pieces length must be between 2 and 12: the wheel SpinWheelPopupWheel"),
              1);
    EXPECT_TRUE(Visuals(wheel).empty());
    bool ended = false;
    wheel.onSpinEndEvent = [&](const WheelData&) { ended = true; };
    wheel.Spin();
    // Waits as long as a real spin would take, so a spin that had started would have ended and set
    // the flag.
    harness.StepSeconds(wheel.spinDuration + 0.1);
    EXPECT_FALSE(wheel.IsSpinning());
    EXPECT_FALSE(ended);
  }
}

}  // namespace
}  // namespace Vessik::Scenes
