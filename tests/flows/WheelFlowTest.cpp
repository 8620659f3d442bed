// The prize wheel as the player reaches it: the home page's wheel button,
// the spin button locked while the wheel turns, the prize granted and shown
// and the button back once the prize panel has gone; confetti for every
// prize but Fail; a second spin turning as far as the first.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "InLevelFixture.h"
#include "economy/PowerUp.h"
#include "economy/Resource.h"
#include "ui/PickerWheel.h"
#include "ui/WheelDatas.h"

namespace Vessik::Testing {
namespace {

class WheelFlowTest : public InLevelFixture {
 protected:
  UI::PickerWheel& Wheel() { return *Named("SpinWheelPopupWheel").Get<UI::PickerWheel>(); }
  bool Confetti() { return UI::PopupManager::Instance()->confetti->Owner().IsActive(); }
  float DiscZ() { return Wheel().wheelCircle->LocalAngles().z; }
  // Steps through a spin, adding up how far the disc turned clockwise, in degrees.
  float TurnWhileSpinning() {
    float turned = 0;
    float last = DiscZ();
    for (int frame = 0; frame < 60 * 14 && Wheel().IsSpinning(); ++frame) {
      harness->StepFrames(1);
      float now = DiscZ();
      turned += std::fmod(last - now + 720, 360);
      last = now;
    }
    return turned;
  }
  std::int64_t Owned() {
    std::int64_t sum = Asset<Economy::Resource>("Gold").Amount() + Asset<Economy::Resource>("Lives").Amount();
    for (const char* name : {"HintPowerUp", "FreezeTimePowerUp", "MagnetPowerUp", "ExtraTimePowerUp"}) {
      sum += Asset<Economy::PowerUp>(name).Count();
    }
    return sum;
  }
};

TEST_F(WheelFlowTest, ASpinGrantsThePrizeUnderThePointerAndGivesTheButtonBackAfterThePrizePanel) {
  Start(3);
  ASSERT_TRUE(harness->Tap("WheelButton"));
  ASSERT_TRUE(Opened("SpinWheelPopup"));
  EXPECT_EQ(TextOf("SpinWheelPopupSpinLabel"), "Spin");
  const auto prizes = Asset<UI::WheelDatas>("WheelDatas").SpinWheelDatas();
  ASSERT_EQ(prizes.size(), 8u);
  auto& gold = Asset<Economy::Resource>("Gold");
  Asset<Economy::Resource>("Lives").SetAmount(1);  // room for a life
  const std::int32_t goldBefore = gold.Amount();
  const std::int64_t ownedBefore = Owned();

  ASSERT_TRUE(harness->Tap("SpinWheelPopupSpin"));
  EXPECT_TRUE(Wheel().IsSpinning());
  EXPECT_EQ(TextOf("SpinWheelPopupSpinLabel"), "Spinning");
  EXPECT_FALSE(Interactable("SpinWheelPopupSpin"));
  EXPECT_EQ(harness->logs().Count(Engine::LogLevel::Info, "Spin started"), 1);
  const float first = TurnWhileSpinning();
  EXPECT_FALSE(Wheel().IsSpinning());
  EXPECT_GE(first, 7200);
  EXPECT_LE(first, 7560.5f);

  const UI::WheelData& landed = prizes[Wheel().LandedIndex(DiscZ())];
  EXPECT_EQ(harness->logs().Count(Engine::LogLevel::Info, "Spin end: Lebel: " + landed.label + " , Amount: " +
                                                              std::to_string(landed.amount) + ",rewardType: " +
                                                              std::string(UI::ToString(landed.rewardType))),
            1);
  EXPECT_EQ(Confetti(), landed.rewardType != UI::RewardType::Fail);
  EXPECT_EQ(TextOf("SpinWheelPopupRewardLabel"), landed.label);
  EXPECT_EQ(TextOf("SpinWheelPopupRewardAmount"), std::to_string(landed.amount));
  if (landed.rewardType == UI::RewardType::Gold) {
    EXPECT_EQ(gold.Amount(), goldBefore + landed.amount);
  }
  if (landed.rewardType != UI::RewardType::UnlimitedLives && landed.rewardType != UI::RewardType::Fail) {
    EXPECT_GT(Owned(), ownedBefore) << "granted";
  }
  // The panel bounces in over 1 s, stays 1 s, shrinks over 1 s; then the button is back.
  harness->StepSeconds(1);
  EXPECT_NEAR(Named("SpinWheelPopupReward").transform().LocalScale().x, 1, 0.01f);
  harness->StepSeconds(1.8);
  EXPECT_EQ(TextOf("SpinWheelPopupSpinLabel"), "Spinning");
  harness->StepSeconds(0.3);
  EXPECT_EQ(TextOf("SpinWheelPopupSpinLabel"), "Spin");
  EXPECT_TRUE(Interactable("SpinWheelPopupSpin"));
  EXPECT_NEAR(Named("SpinWheelPopupReward").transform().LocalScale().x, 0, 0.01f);

  // Every prize a Fail now: the second spin turns as far, and grants and celebrates nothing.
  for (auto& prize : Asset<UI::WheelDatas>("WheelDatas").spinWheelDatas) prize.rewardType = UI::RewardType::Fail;
  ASSERT_TRUE(harness->Tap("SpinWheelPopupClose"));
  harness->StepSeconds(0.3);
  EXPECT_FALSE(Confetti()) << "closing a popup stops the confetti";
  ASSERT_TRUE(harness->Tap("WheelButton"));
  ASSERT_TRUE(Opened("SpinWheelPopup"));
  const std::int64_t ownedAfterFirst = Owned();
  ASSERT_TRUE(harness->Tap("SpinWheelPopupSpin"));
  EXPECT_GE(TurnWhileSpinning(), 7200) << "twenty turns or more";
  EXPECT_FALSE(Confetti());
  EXPECT_EQ(Owned(), ownedAfterFirst);
  EXPECT_EQ(TextOf("SpinWheelPopupRewardLabel"), prizes[Wheel().LandedIndex(DiscZ())].label);
  harness->StepSeconds(3.1);
  EXPECT_EQ(TextOf("SpinWheelPopupSpinLabel"), "Spin");

  // It goes away, and the menu goes on.
  ASSERT_TRUE(harness->Tap("SpinWheelPopupClose"));
  harness->StepSeconds(0.3);
  EXPECT_FALSE(IsOpen("SpinWheelPopup"));
  ASSERT_TRUE(harness->Tap("PlayButton"));
  EXPECT_TRUE(Opened("PowerUpChoicePopupPreGame"));
}

}  // namespace
}  // namespace Vessik::Testing
