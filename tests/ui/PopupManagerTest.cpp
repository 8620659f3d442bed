/*
 * Checks how the popup manager maps a key to its registered controllers, how sorting orders decide
 * which popup is hit first, and how confetti follows its calls. Two popups share one key
 * throughout, which separates calls that act on the first controller from those that reach both.
 * Popups are opened and hidden through the manager, and the results are read from canvas state,
 * hit tests, the log and the list of played clips. Checks on a closed canvas come after a time
 * step.
 */
#include "ui/PopupManager.h"

#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "ui/PopupSortingOrder.h"

namespace Vessik::UI {
namespace {

class PopupManagerTest : public PopupFixture {
 protected:
  // The base constructor has already created the manager when these initializers run. They run in
  // declaration order, so Shop is registered before ShopTwin, and the tests about the first
  // controller rely on that.
  Popup& shopKey = Key("ShopPopup");
  PopupController& shop = MakePopup("Shop", shopKey);
  PopupController& shopTwin = MakePopup("ShopTwin", shopKey);
};

TEST_F(PopupManagerTest, IsTheRegisteredManager) { EXPECT_EQ(PopupManager::Instance(), manager); }

// The second Show finds Shop already open and must still not move on to ShopTwin.
TEST_F(PopupManagerTest, ShowOpensOnlyTheFirstControllerOfTheKey) {
  manager->Show(&shopKey, nullptr, nullptr, PopupSortingOrder::Default);
  manager->Show(&shopKey, nullptr, nullptr, PopupSortingOrder::Default);
  EXPECT_TRUE(CanvasOf(shop).IsEnabled());
  EXPECT_FALSE(CanvasOf(shopTwin).IsEnabled());
  EXPECT_EQ(manager->GetPopupController(&shopKey), &shop);
}

// Show logs the missing key once. The count of one at the end also proves that GetPopupController
// and SimpleShow stay silent for it.
TEST_F(PopupManagerTest, UnknownKeyIsLoggedAndOpensNothing) {
  Popup& stray = Key("StrayPopup");
  bool ran = false;
  manager->Show(&stray, [&] { ran = true; }, nullptr, 99);
  EXPECT_TRUE(game.logs().Contains(Engine::LogLevel::Error, "Can not find pop up by type StrayPopup"));
  EXPECT_EQ(manager->GetPopupController(&stray), nullptr);
  manager->SimpleShow(&stray, nullptr, nullptr);
  EXPECT_EQ(game.logs().Count(Engine::LogLevel::Error), 1);
  EXPECT_FALSE(CanvasOf(shop).IsEnabled());
  EXPECT_FALSE(ran);
}

TEST_F(PopupManagerTest, HideClosesEveryPopupOfTheKeyAndStopsTheConfetti) {
  auto& confetti = SceneObject::Create("Confetti").Add<Engine::Widgets::ParticleEffect>();
  confetti.playWhenEnabled = false;
  manager->confetti = &confetti;
  // Unlike Show, SimpleShow also opens the second controller of the key.
  manager->SimpleShow(&shopKey, nullptr, nullptr);
  EXPECT_TRUE(CanvasOf(shopTwin).IsEnabled());
  manager->PlayConfetti();
  EXPECT_TRUE(confetti.IsPlaying());
  manager->Hide(&shopKey);
  game.StepSeconds(0.2);
  EXPECT_FALSE(CanvasOf(shop).IsEnabled());
  EXPECT_FALSE(CanvasOf(shopTwin).IsEnabled());
  EXPECT_FALSE(confetti.Owner().IsActiveSelf());
  // Hide left the confetti object inactive, so PlayConfetti has to activate it again before the
  // effect can play.
  manager->PlayConfetti();
  EXPECT_TRUE(confetti.IsPlaying());
  // No controller is registered under this key, yet Hide still stops the confetti.
  manager->Hide(&Key("Other"));
  EXPECT_FALSE(confetti.IsPlaying());
}

TEST_F(PopupManagerTest, SortingOrdersStackThePopups) {
  Popup& boosterKey = Key("BoosterPopup");
  Popup& chestKey = Key("ChestPopup");
  Popup& blockerKey = Key("TouchBlocker");
  MakePopup("Booster", boosterKey);
  MakePopup("Chest", chestKey);
  MakePopup("Blocker", blockerKey);
  glm::vec2 corner(10, 10);  // only the full-screen images lie there
  manager->Show(&boosterKey, nullptr, nullptr, PopupSortingOrder::BelowDefault);
  manager->Show(&chestKey, nullptr, nullptr, PopupSortingOrder::Default);
  EXPECT_EQ(TopHitAt(corner), "ChestBlocker");
  // The chest popup is closed first, so that the next Show calls open it after the shop at the
  // same order.
  manager->Hide(&chestKey);
  game.StepSeconds(0.2);
  manager->Show(&shopKey, nullptr, nullptr, PopupSortingOrder::Default);
  manager->Show(&chestKey, nullptr, nullptr, PopupSortingOrder::Default);
  EXPECT_EQ(TopHitAt(corner), "ChestBlocker");  // equal orders: the later opened on top
  manager->Show(&blockerKey, nullptr, nullptr, PopupSortingOrder::Top);
  EXPECT_EQ(TopHitAt(corner), "BlockerBlocker");
}

// The destroyed controller's entry was registered first, so Show has to pass over it to reach the
// twin.
TEST_F(PopupManagerTest, DestroyedControllerIsSkipped) {
  Engine::Destroy(shop.Owner());
  manager->Show(&shopKey, nullptr, nullptr, 99);
  EXPECT_TRUE(CanvasOf(shopTwin).IsEnabled());
}

TEST_F(PopupManagerTest, PlayConfettiPlaysItsClipOnceWhenSoundIsOn) {
  Core::Settings& settings = AddSettings();
  auto& speaker = SceneObject::Create("ConfettiSpeaker").Add<Engine::Audio::AudioSource>();
  manager->settings = &settings;
  manager->confettiClip = &Clip("Confetti");
  manager->confettiAudioSource = &speaker;
  manager->PlayConfetti();
  EXPECT_TRUE(speaker.IsPlaying());
  settings.SetIsSoundOn(false);
  manager->PlayConfetti();
  settings.SetIsSoundOn(true);
  // The third call has sound on but no audio source. With the second call muted, just the first
  // one leaves a clip in the list.
  manager->confettiAudioSource.Reset();
  manager->PlayConfetti();
  EXPECT_EQ(Played(), std::vector<std::string>{"Confetti"});
}

TEST_F(PopupManagerTest, HideThroughTheManagerPlaysTheHideSoundOfEveryPopupOfTheKey) {
  Core::Settings& settings = AddSettings();
  for (PopupController* popup : {&shop, &shopTwin}) {
    popup->settings = &settings;
    popup->hideSound = &Clip(popup->Name() + "Close");
  }
  // Neither popup was opened, yet both hide sounds play, in registration order.
  manager->Hide(&shopKey);
  EXPECT_EQ(Played(), (std::vector<std::string>{"ShopClose", "ShopTwinClose"}));
}

}  // namespace
}  // namespace Vessik::UI
