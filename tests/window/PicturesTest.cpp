// What the player sees in place of pictures: every sprite drawing on one
// sheet (sprites.png), and the menu and a level at three phone sizes, their
// corner buttons whole inside the window at every window shape.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "economy/PowerUp.h"
#include "level/GameplayManager.h"
#include "level/LevelProgress.h"
#include "platform/engine/Clock.h"
#include "platform/engine/SceneSearch.h"
#include "platform/engine/Screen.h"
#include "platform/render/Picture.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteDrawings.h"
#include "platform/render/WindowRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestGame.h"
#include "ui/OutOfBoxesRewardedAdLog.h"
#include "ui/PopupManager.h"
#include "ui/WellDoneCanvasController.h"

namespace Vessik::Engine::Render {
namespace {

using Widgets::RectTransform;

// VESSIK_SCREENSHOTS chooses the folder; unset or set to nothing, it falls back to a folder under
// the system's temporary directory. The null test must come before the dereference, since getenv
// returns null for an unset variable.
std::filesystem::path Folder() {
  const char* folder = std::getenv("VESSIK_SCREENSHOTS");
  return folder && *folder ? std::filesystem::path(folder) : std::filesystem::temp_directory_path() / "vessik-screenshots";
}

// With startGame false the test loads the assets and builds its scene itself; with true the
// harness starts the game and the test waits for the menu.
Testing::TestGameOptions Windowed(bool startGame) {
  Testing::TestGameOptions options;
  options.windowed = true;
  options.startGame = startGame;
  return options;
}

// Lays the drawings out in a grid in a scene of its own, each with its name underneath, and saves
// the result for a person to look at. The checks cover the saving and the number of drawings, not
// the look of them.
TEST(SpriteSheetTest, EveryDrawingWithItsName) {
  Testing::TestGame harness(Windowed(false));
  // Without a window there is nothing to draw into, so the test is skipped with the reason and not
  // failed.
  if (!harness.HasWindow()) GTEST_SKIP() << "no window: " << harness.WindowError();
  harness.game().LoadAssets();
  auto* table = SpriteDrawings::Current();
  ASSERT_TRUE(table);
  Scene& scene = harness.game().Scenes().CreateScene("sprites");
  auto& root = scene.CreateObject("SpriteSheet", std::make_unique<RectTransform>());
  root.Add<Widgets::Canvas>();
  auto& scaler = root.Add<Widgets::CanvasScaler>();
  scaler.referenceResolution = {1080, 1920};
  scaler.widthHeightBlend = 0.5f;
  root.Add<Widgets::Image>().color = Color{0.55f, 0.6f, 0.7f, 1};
  const auto names = table->Names();
  constexpr int Columns = 8;
  constexpr int Rows = 10;
  // Eight cells of 135 fill the 1080 width exactly, and ten of 180 take 1800 of the 1920 height,
  // which leaves 60 above and below.
  constexpr glm::vec2 Cell{135, 180};
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Gives the centre of a cell, measured from the middle of the sheet with y upwards. Index 10
    // is column 2, row 1: x = -540 + 135 * 2.5 = -202.5 and y = 900 - 180 * 1.5 = 630.
    glm::vec2 at(-540 + Cell.x * (static_cast<float>(i % Columns) + 0.5f),
                 900 - Cell.y * (static_cast<float>(i / Columns) + 0.5f));
    auto& cell = scene.CreateObject(names[i], std::make_unique<RectTransform>(), &root.transform());
    auto& rect = static_cast<RectTransform&>(cell.transform());
    rect.SetSizeDelta({105, 105});
    rect.SetAnchoredPosition(at + glm::vec2(0, 16));
    auto& image = cell.Add<Widgets::Image>();
    image.sprite = table->SpriteNamed(names[i]);
    // A sprite with a border is stretched by its nine parts, so its corners keep their shape in
    // the square cell; one without a border is drawn as a whole.
    image.nineSlice = image.sprite->border != glm::vec4(0.0f);
    auto& caption = scene.CreateObject(names[i] + "Name", std::make_unique<RectTransform>(), &root.transform());
    auto& captionRect = static_cast<RectTransform&>(caption.transform());
    captionRect.SetSizeDelta({Cell.x, 40});
    captionRect.SetAnchoredPosition(at - glm::vec2(0, 62));
    auto& text = caption.Add<Widgets::Text>();
    text.text = names[i];
    text.fontSize = 16;
    text.color = Color::Black();
  }
  harness.StepFrames(2);
  EXPECT_TRUE(Renderer::Of(harness.game()).SaveScreenshot(Folder() / "sprites.png"));
  // Checked after the picture is saved, so a sheet that has grown too long can still be looked at.
  // An 81st drawing would be centred at y = 900 - 180 * 10.5 = -990, below the sheet's edge at
  // -960; add rows or shrink the cells then.
  EXPECT_LE(names.size(), static_cast<std::size_t>(Columns * Rows)) << "the sheet holds " << Rows << " rows";
}

// The menu and level 1 (its tutorial hand pointing) at phone sizes, and at
// shapes a resized window takes.
class WindowSizeTest : public ::testing::Test {
 protected:
  // A skip in SetUp also keeps the test body from running, so the tests themselves may take the
  // window for granted.
  void SetUp() override {
    if (!harness.HasWindow()) GTEST_SKIP() << "no window: " << harness.WindowError();
  }
  // The cast relies on the harness being windowed. The frames stepped afterwards let the new size
  // reach the screen and the layout before anything is measured or saved.
  void Resize(glm::ivec2 size) {
    static_cast<WindowRenderer&>(Renderer::Of(harness.game())).TheWindow().SetSize(size.x, size.y);
    harness.StepFrames(3);
  }
  // Whole inside the screen, from the layout: each corner of the element.
  ::testing::AssertionResult Inside(const std::string& name) {
    SceneObject* object = FindNamed(name);
    if (!object) return ::testing::AssertionFailure() << name << " is not there";
    // A hidden canvas is laid out when it shows: lay it out as it would be.
    Transform* top = &object->transform();
    while (top->Parent()) top = top->Parent();
    if (auto* canvas = top->Owner().Get<Widgets::Canvas>()) canvas->FitToScreen();
    auto* rect = RectTransform::Of(object->transform());
    glm::vec2 screen(Screen::Width(), Screen::Height());
    for (const auto& corner : rect->WorldCorners()) {
      // Half a pixel of slack absorbs rounding in the layout: on a screen 540 wide, a corner at
      // 540.4 passes and one at 540.6 fails.
      if (corner.x < -0.5f || corner.y < -0.5f || corner.x > screen.x + 0.5f || corner.y > screen.y + 0.5f) {
        return ::testing::AssertionFailure() << name << " has a corner at (" << corner.x << ", " << corner.y
                                             << ") outside the " << screen.x << " x " << screen.y << " screen";
      }
    }
    return ::testing::AssertionSuccess();
  }
  void Save(const std::string& name) { EXPECT_TRUE(Renderer::Of(harness.game()).SaveScreenshot(Folder() / name)); }
  // True while the panel that blocks touches is showing. A missing popup manager or controller
  // counts as not blocked, so waits pair this with a check that the level exists.
  bool IsBlocked() {
    auto* manager = UI::PopupManager::Instance();
    auto* controller = manager ? manager->GetPopupController(&harness.game().Assets().Get<UI::Popup>("DisableTouchPanel")) : nullptr;
    return controller && controller->Owner().Get<Widgets::Canvas>()->IsEnabled();
  }

  // The test framework makes a new fixture object for each test, so each one starts with its own
  // game and window.
  Testing::TestGame harness{Windowed(true)};
};

// These three share the ratio 9:16 and so test scale alone. The first is also the size at which
// the level is started below.
const std::vector<glm::ivec2> PhoneSizes{{540, 960}, {720, 1280}, {1080, 1920}};
// These change the ratio instead: wider than tall, taller than the phones, and square.
const std::vector<glm::ivec2> OtherShapes{{960, 720}, {540, 1200}, {800, 800}};
const std::vector<std::string> MenuCorners{"AvatarButton", "SettingsButton", "PlayButton"};
// Scene object names. Inside fails on a name it can't find, so a renamed button shows up here as a
// failure, not as a silent pass.
const std::vector<std::string> LevelCorners{"PauseButton", "LevelTimerBackground", "HintPowerUpButton",
                                            "FreezeTimePowerUpButton"};

TEST_F(WindowSizeTest, TheMenuAndALevelKeepTheirCornerButtonsInsideTheWindow) {
  ASSERT_TRUE(harness.StepUntil([&] { return harness.game().Scenes().FindByName("mainMenuTavolin") != nullptr; }));
  harness.StepSeconds(1);
  for (glm::ivec2 size : PhoneSizes) {
    Resize(size);
    // An assertion that stops the test, because pictures and corner checks at some other size
    // would say nothing about this one.
    ASSERT_EQ(Screen::Width(), size.x) << "the virtual display is too small for the window";
    ASSERT_EQ(Screen::Height(), size.y);
    for (const auto& name : MenuCorners) EXPECT_TRUE(Inside(name));
    Save(fmt::format("menu-{}x{}.png", size.x, size.y));
  }
  for (glm::ivec2 size : OtherShapes) {
    Resize(size);
    for (const auto& name : MenuCorners) EXPECT_TRUE(Inside(name)) << size.x << " x " << size.y;
  }

  Resize(PhoneSizes.front());
  ASSERT_TRUE(harness.Tap("PlayButton"));
  harness.StepSeconds(0.5);
  (void)harness.Tap("PowerUpChoicePopupPreGamePlay");  // when the boosters are open to the player
  // Waits for two things: the level's manager exists, and the touch blocker is gone. The existence
  // check alone could pass while taps are still being blocked.
  ASSERT_TRUE(harness.StepUntil([&] { return Levels::GameplayManager::InstanceExists() && !IsBlocked(); }, 900));
  harness.StepSeconds(2);  // the toys land and the hand points
  for (glm::ivec2 size : PhoneSizes) {
    Resize(size);
    for (const auto& name : LevelCorners) EXPECT_TRUE(Inside(name));
    Save(fmt::format("level1-{}x{}.png", size.x, size.y));
  }
  for (glm::ivec2 size : OtherShapes) {
    Resize(size);
    for (const auto& name : LevelCorners) EXPECT_TRUE(Inside(name)) << size.x << " x " << size.y;
  }
}

// The menu's own popups as its buttons open them (popup-<key>.png): the
// settings switches and version, the avatar list, and the prize wheel in
// the middle of a spin.
TEST_F(WindowSizeTest, TheMenusPopupsShowTheirSwitchesAvatarsAndWheel) {
  ASSERT_TRUE(harness.StepUntil([&] { return harness.game().Scenes().FindByName("mainMenuTavolin") != nullptr; }));
  harness.StepSeconds(0.5);
  // The pairs hold plain character pointers, so the key is turned into a string before it is
  // compared; comparing the pointers would compare addresses.
  for (const auto& [button, key] : {std::pair{"SettingsButton", "SettingsPopup"}, std::pair{"AvatarButton", "AvatarSelectionPopup"},
                                    std::pair{"WheelButton", "SpinWheelPopup"}}) {
    ASSERT_TRUE(harness.Tap(button));
    harness.StepSeconds(0.5);
    if (std::string(key) == "SpinWheelPopup") {
      ASSERT_TRUE(harness.Tap("SpinWheelPopupSpin"));
      // One second into the spin, so the picture catches the wheel while it turns.
      harness.StepSeconds(1);
    }
    Save(std::string("popup-") + key + ".png");
    // Closed before the next round, since that one taps a menu button that an open popup could
    // cover.
    UI::PopupManager::Instance()->Hide(&harness.game().Assets().Get<UI::Popup>(key));
    harness.StepSeconds(0.5);
  }
}

// The popups of a level as the player meets them, each over the level
// (popup-<key>.png), and the well-done banner with its hand: their offers
// say what they give and what they cost.
TEST_F(WindowSizeTest, ThePopupsOfALevelSayWhatTheyGiveAndCost) {
  ASSERT_TRUE(harness.StepUntil([&] { return harness.game().Scenes().FindByName("mainMenuTavolin") != nullptr; }));
  // Set before Play is tapped, so that the level opens as level 5. The booster popup is then
  // required to appear, whereas the level 1 run above merely allows for it.
  harness.game().Assets().Get<Levels::LevelProgress>("LevelProgress").SetCurrentLevel(5);
  ASSERT_TRUE(harness.Tap("PlayButton"));
  harness.StepSeconds(0.5);
  ASSERT_TRUE(harness.Tap("PowerUpChoicePopupPreGamePlay"));
  ASSERT_TRUE(harness.StepUntil([&] { return Levels::GameplayManager::InstanceExists() && !IsBlocked(); }, 900));
  harness.StepSeconds(1.5);
  auto* popups = UI::PopupManager::Instance();
  // Finds a label by object name and gives its text. The visitor returns false once it has a
  // match, which ends the search at the first one. A missing label records a failure and gives an
  // empty string, so the remaining labels are still compared.
  auto text = [](const std::string& name) {
    SceneObject* found = nullptr;
    VisitObjects(true, [&](SceneObject& object) {
      if (object.Name() == name) found = &object;
      return found == nullptr;
    });
    auto* label = found ? found->Get<Widgets::Text>() : nullptr;
    EXPECT_NE(label, nullptr) << name;
    return label ? label->text : std::string();
  };
  // Each popup is shown once, photographed and hidden again before the next. The labels are read
  // after this loop, when the popups have had the chance to fill them in.
  for (const char* key : {"BuyHintPowerUpPopup", "OutOfBoxPopup", "TimeIsUpPopup", "PiggyBankAnimationPopup", "ClaimStarPopup",
                          "PausePopup", "FailedPopup"}) {
    auto& popup = harness.game().Assets().Get<UI::Popup>(key);
    popups->Show(&popup, {}, {}, 50);
    harness.StepSeconds(1);
    Save(std::string("popup-") + key + ".png");
    popups->Hide(&popup);
    harness.StepSeconds(0.5);
  }
  EXPECT_EQ(text("BuyHintPowerUpPopupBuyButtonLabel"), "Buy");
  const auto& hint = harness.game().Assets().Get<Economy::PowerUp>("HintPowerUp");
  // The expected cost comes from the asset, so a change of price there does not break this line;
  // the other offers are compared with fixed texts.
  EXPECT_EQ(text("BuyHintPowerUpPopupCost"), std::to_string(hint.Cost()));
  EXPECT_EQ(text("BuyHintPowerUpPopupVideoButtonLabel"), "+10 <sprite=1> for a video");
  EXPECT_EQ(text("OutOfBoxPopupGoldFocusedLabel"), "Clear for 100 <sprite=1>");
  EXPECT_EQ(text("TimeIsUpPopupBuyTimeLabel"), "+60 s for 100 <sprite=1>");
  EXPECT_EQ(text("FailedPopupReplayLabel"), "Replay for 1 <sprite=2>");

  // Right after a rack cleared by video, gold comes first, and the video
  // offer says when it comes first again.
  harness.game().Assets().Get<UI::OutOfBoxesRewardedAdLog>("OutOfBoxesRewardedAdLog").SetLastRewardGivenTime(Clock::NowUtc());
  auto& outOfBoxes = harness.game().Assets().Get<UI::Popup>("OutOfBoxPopup");
  popups->Show(&outOfBoxes, {}, {}, 50);
  harness.StepSeconds(1);
  Save("popup-OutOfBoxPopup-gold-first.png");
  // The reward was logged as given just now and the popup has been up for a second, so the
  // countdown stands just under eight minutes. The first five characters are the minutes and
  // seconds; whatever follows them is left out of the comparison.
  EXPECT_EQ(text("OutOfBoxPopupCountdown").substr(0, 5), "07:59");
  popups->Hide(&outOfBoxes);
  harness.StepSeconds(0.5);

  auto* wellDone = FindOfType<UI::WellDoneCanvasController>();
  ASSERT_NE(wellDone, nullptr);
  wellDone->CanvasOn();
  harness.StepSeconds(1);
  Save("well-done.png");
}

}  // namespace
}  // namespace Vessik::Engine::Render
