// The pictures a person looks at after a run of the tests: PNG files in
// <build>/screenshots (VESSIK_SCREENSHOTS), each also checked by its pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "board/GameZone.h"
#include "board/MatchObjects.h"
#include "board/ToyHolder.h"
#include "board/ToyPool.h"
#include "level/LevelProgress.h"
#include "level/SceneLoader.h"
#include "level/ShowcaseController.h"
#include "level/SkillRank.h"
#include "platform/engine/Camera.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneSearch.h"
#include "platform/input/PlayerInput.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/render/Picture.h"
#include "platform/render/Renderer.h"
#include "platform/render/WindowRenderer.h"
#include "platform/ui/Canvas.h"
#include "support/StandInLevel.h"
#include "support/TestGame.h"
#include "ui/Popup.h"
#include "ui/PopupController.h"
#include "ui/PopupManager.h"
#include "ui/PopupSortingOrder.h"

namespace Vessik::Engine::Render {
namespace {

std::filesystem::path Folder() {
  const char* folder = std::getenv("VESSIK_SCREENSHOTS");
  return folder && *folder ? std::filesystem::path(folder) : std::filesystem::temp_directory_path() / "vessik-screenshots";
}

// How many clearly different hues the saturated pixels of a region show
// (rows top to bottom, and columns left to right, the whole width by default).
int DistinctHues(const Picture& picture, int top, int bottom, int left = 0, int right = -1) {
  constexpr int Bins = 24;
  int counts[Bins] = {};
  int total = 0;
  if (right < 0) right = picture.width;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      float hue, saturation, value;
      Color::ToHsv(picture.At(x, y), hue, saturation, value);
      ++total;
      if (saturation > 0.45f && value > 0.35f) ++counts[static_cast<int>(hue * Bins) % Bins];
    }
  }
  int distinct = 0;
  for (int count : counts) distinct += count > total / 500;
  return distinct;
}

// The share of a region's pixels that differ from `background`.
float Covered(const Picture& picture, int top, int bottom, const Color& background) {
  int covered = 0, total = 0;
  for (int y = std::max(top, 0); y < std::min(bottom, picture.height); ++y) {
    for (int x = 0; x < picture.width; ++x) {
      Color c = picture.At(x, y);
      covered += std::abs(c.r - background.r) + std::abs(c.g - background.g) + std::abs(c.b - background.b) > 0.08f;
      ++total;
    }
  }
  return total ? static_cast<float>(covered) / total : 0;
}

// The commonest colour of a picture, to a 32nd of each channel: the floor
// under a board, say.
Color Commonest(const Picture& picture) {
  std::map<int, int> counts;
  int best = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      Color c = picture.At(x, y);
      auto bin = [](float value) { return std::min(31, static_cast<int>(value * 32)); };
      int key = bin(c.r) << 10 | bin(c.g) << 5 | bin(c.b);
      if (++counts[key] > counts[best]) best = key;
    }
  }
  auto channel = [&](int shift) { return (static_cast<float>(best >> shift & 31) + 0.5f) / 32; };
  return {channel(10), channel(5), channel(0), 1};
}

// An empty windowed game with the authored assets (the sprite drawings among them).
Testing::TestGameOptions Windowed() {
  Testing::TestGameOptions options;
  options.windowed = true;
  return options;
}

class ScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!harness.HasWindow()) GTEST_SKIP() << "no window: " << harness.WindowError();
    harness.game().LoadAssets();
  }
  Picture Save(const std::string& name) {
    auto& renderer = Renderer::Of(harness.game());
    EXPECT_TRUE(renderer.SaveScreenshot(Folder() / name));
    auto picture = Picture::LoadPng(Folder() / name);
    EXPECT_TRUE(picture);
    return picture ? *picture : Picture{};
  }

  Testing::TestGame harness{Windowed()};
};

// The road a player takes in a Tavolin run, as the app starts it: the main
// menu (menu.png), a tap on play and one on the booster popup's play, a
// level of the difficulty tables once its toys have landed (level.png), and
// a tap on a toy, which sends it to the rack (rack.png).
class RoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!harness.HasWindow()) GTEST_SKIP() << "no window: " << harness.WindowError();
  }
  ::testing::AssertionResult StepUntilLoaded(const std::string& scene) {
    return harness.StepUntil([&] { return harness.game().Scenes().FindByName(scene) != nullptr; });
  }
  Picture Save(const std::string& name) {
    EXPECT_TRUE(Renderer::Of(harness.game()).SaveScreenshot(Folder() / name));
    auto picture = Picture::LoadPng(Folder() / name);
    EXPECT_TRUE(picture);
    return picture ? *picture : Picture{};
  }
  std::vector<SceneObject*> Toys() {
    std::vector<SceneObject*> toys;
    if (auto* pool = Toys::ToyPool::Instance()) {
      for (const auto& [id, list] : pool->Kinds()) {
        for (const auto& toy : list) toys.push_back(toy.Get());
      }
    }
    return toys;
  }
  bool IsBlocked() {
    auto* manager = UI::PopupManager::Instance();
    auto& blocker = harness.game().Assets().Get<UI::Popup>("DisableTouchPanel");
    auto* controller = manager ? manager->GetPopupController(&blocker) : nullptr;
    return controller && controller->Owner().Get<Widgets::Canvas>()->IsEnabled();
  }
  // A press and a release where the camera sees `toy` and no other, as a finger would.
  bool TapToy(SceneObject& toy) {
    Camera* camera = Camera::Main();
    glm::vec2 screen(camera->WorldToScreen(toy.transform().Position()));
    auto hit = Physics::CastRay(camera->RayThroughScreen(screen), Physics::Infinity, Physics::LayerMask::Of({"Toys"}), false);
    if (!hit || &hit->collider->Owner() != &toy) return false;
    PlayerInput::State().SetTouch(0, screen);
    harness.StepFrames(1);
    PlayerInput::State().ReleaseTouch(0);
    harness.StepFrames(1);
    return true;
  }
  // Screen rows (from the top) of a world height band at depth `z` under the main camera.
  static std::pair<int, int> Rows(const Picture& picture, float z, float depth) {
    Camera* camera = Camera::Main();
    int near = picture.height - static_cast<int>(camera->WorldToScreen({0, 0, z - depth / 2}).y);
    int far = picture.height - static_cast<int>(camera->WorldToScreen({0, 0, z + depth / 2}).y);
    return {std::min(near, far), std::max(near, far)};
  }

  Testing::TestGame harness{[] {
    auto options = Windowed();
    options.startGame = true;
    return options;
  }()};
};

TEST_F(RoadTest, MenuThenALevelThenATapThatFillsTheRack) {
  constexpr int Level = 5;
  ASSERT_TRUE(StepUntilLoaded("mainMenuTavolin"));
  // Past the three-kind tutorial grid: a level sized by the difficulty tables.
  harness.game().Assets().Get<Levels::LevelProgress>("LevelProgress").SetCurrentLevel(Level);
  harness.StepSeconds(1);
  Picture menu = Save("menu.png");
  EXPECT_EQ(menu.width, 540);
  EXPECT_EQ(menu.height, 960);
  EXPECT_GT(Covered(menu, 0, menu.height, Color::Black()), 0.9f);  // the menu covers the screen

  ASSERT_TRUE(harness.Tap("PlayButton"));
  harness.StepSeconds(0.5);
  Save("boosters.png");
  ASSERT_TRUE(harness.Tap("PowerUpChoicePopupPreGamePlay"));
  ASSERT_TRUE(StepUntilLoaded("gameTavolin"));
  ASSERT_TRUE(harness.StepUntil([&] { return !IsBlocked() && !Toys().empty(); }, 900));
  harness.StepSeconds(1.5);  // the last group lands
  const int kinds = harness.game().Assets().Get<Levels::SkillRank>("SkillRank").GetLevelToyCount(Level);
  ASSERT_EQ(Toys().size(), static_cast<std::size_t>(kinds) * 3);

  Picture level = Save("level.png");
  // One upload for each kind's shared mesh, the rack's tray and slot plate, the floor and the backdrop.
  EXPECT_EQ(static_cast<WindowRenderer&>(Renderer::Of(harness.game())).MeshesUploaded(), static_cast<std::size_t>(kinds) + 4);
  const Color background = Commonest(level);
  EXPECT_GT(Covered(level, 0, level.height, Camera::Main()->clearColor), 0.95f) << "the floor fills the view";
  auto rack = Tavolin::MatchObjects::Instance();
  glm::vec3 rackCentre = rack->slots[rack->slots.size() / 2]->Position();
  const Bounds& play = harness.game().Assets().Get<Toys::GameZone>("GameZone").bounds;
  auto [playTop, playBottom] = Rows(level, play.center.z, play.size.z);
  auto [rackTop, rackBottom] = Rows(level, rackCentre.z, 1);
  EXPECT_GE(DistinctHues(level, playTop, playBottom), 5);
  EXPECT_GT(Covered(level, rackTop, rackBottom, background), 0.8f);

  SceneObject* tapped = nullptr;
  for (SceneObject* toy : Toys()) {
    if (TapToy(*toy)) {
      tapped = toy;
      break;
    }
  }
  ASSERT_NE(tapped, nullptr) << "no toy could be tapped";
  ASSERT_TRUE(harness.StepUntil([&] { return !Tavolin::ToyHolder::Instance()->IsAnyToyMoving(); }));
  harness.StepSeconds(0.5);
  ASSERT_EQ(rack->GetTavolinObjectList().size(), 1u);
  Picture filled = Save("rack.png");
  // The toy's colours where the first slot was bare.
  glm::vec2 slot(Camera::Main()->WorldToScreen(rack->slots.front()->Position()));
  int changed = 0;
  for (int y = rackTop; y < rackBottom; ++y) {
    for (int x = 0; x < filled.width; ++x) {
      Color a = level.At(x, y), b = filled.At(x, y);
      changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.2f;
    }
  }
  EXPECT_GT(changed, 300);
  Color atSlot = filled.At(static_cast<int>(slot.x), filled.height - 1 - static_cast<int>(slot.y));
  Color bareSlot = level.At(static_cast<int>(slot.x), level.height - 1 - static_cast<int>(slot.y));
  EXPECT_NE(atSlot, bareSlot);
}

// The unlocked-toys popup over the main menu with four new kinds standing in
// the showcase (showcase.png): their colours show inside the popup's panel,
// where a showcase camera drawn under the interface shows none.
// The bottom bar's leaderboard button slides to the board built around the player.
TEST_F(RoadTest, TheLeaderboardPageShowsTheBoardAroundThePlayer) {
  harness.game().Assets().Get<Levels::LevelProgress>("LevelProgress").SetCurrentLevel(4);  // the boards open at 4
  ASSERT_TRUE(StepUntilLoaded("mainMenuTavolin"));
  harness.StepSeconds(0.5);
  ASSERT_TRUE(harness.Tap("LeaderboardButton"));
  harness.StepSeconds(0.6);  // the strip slides one page
  // The first visit from level 4 on asks for an avatar first.
  harness.StepSeconds(0.5);
  ASSERT_TRUE(harness.Tap("AvatarSelectionPopupClose"));
  harness.StepSeconds(0.5);
  Picture page = Save("leaderboard.png");
  EXPECT_GT(Covered(page, 0, page.height, Color::Black()), 0.9f);  // the page covers the screen
  // The cards, avatars, crowns and the player's card bring their colours.
  EXPECT_GE(DistinctHues(page, page.height / 4, page.height), 4);
}

// The home page's shop button opens the shop page (shop.png): its cards
// with their pictures, amounts and prices.
TEST_F(RoadTest, TheShopPageShowsItsCards) {
  ASSERT_TRUE(StepUntilLoaded("mainMenuTavolin"));
  harness.StepSeconds(0.5);
  ASSERT_TRUE(harness.Tap("ShopButton"));
  harness.StepSeconds(0.5);
  Picture page = Save("shop.png");
  EXPECT_GT(Covered(page, 0, page.height, Color::Black()), 0.9f);  // the page covers the screen
  EXPECT_GE(DistinctHues(page, page.height / 4, page.height), 4);
}

TEST_F(RoadTest, TheUnlockedToysPopupShowsTheNewKindsInItsPanel) {
  ASSERT_TRUE(StepUntilLoaded("mainMenuTavolin"));
  Levels::SceneLoader::Instance()->LoadToyShowcase();
  ASSERT_TRUE(harness.StepUntil([] { return Levels::ShowcaseController::Instance() != nullptr; }));
  Levels::ShowcaseController::Instance()->SetSlots({{"teal_ball"}, {"magenta_block"}, {"lime_drum"}, {"indigo_ring"}});
  auto* popups = UI::PopupManager::Instance();
  popups->Show(popups->unlockedToysPopup.Get(), {}, {}, UI::PopupSortingOrder::Default);
  harness.StepSeconds(1.5);
  ASSERT_EQ(Levels::ShowcaseController::Instance()->slots[3]->ChildCount(), 1);

  Picture shown = Save("showcase.png");
  auto* camera = FindNamed("ShowcaseCamera")->Get<Camera>();
  camera->overCanvasesUpTo.reset();
  Picture hidden;
  ASSERT_TRUE(Renderer::Of(harness.game()).Capture(hidden));
  camera->overCanvasesUpTo = UI::PopupSortingOrder::Default;

  auto corners = popups->GetPopupController(popups->unlockedToysPopup.Get())->panel->WorldCorners();
  int left = static_cast<int>(corners[0].x), right = static_cast<int>(corners[2].x);
  int top = shown.height - static_cast<int>(corners[2].y), bottom = shown.height - static_cast<int>(corners[0].y);
  EXPECT_GE(DistinctHues(shown, top, bottom, left, right), DistinctHues(hidden, top, bottom, left, right) + 3);
}

// A hand-built level at phone size: toys of many colours on the board, a
// filled rack, the head-up interface.
TEST_F(ScreenshotTest, StandInLevel) {
  auto parts = Testing::BuildStandInLevel();
  harness.StepSeconds(1);
  Picture picture = Save("standin-level.png");
  auto* camera = parts.camera->Get<Camera>();
  int boardTop = picture.height - static_cast<int>(camera->WorldToScreen({0, 0, 7}).y);
  int boardBottom = picture.height - static_cast<int>(camera->WorldToScreen({0, 0, -3}).y);
  int rackMiddle = picture.height - static_cast<int>(camera->WorldToScreen({0, 0.2f, -5.1f}).y);
  EXPECT_GE(DistinctHues(picture, boardTop, boardBottom), 10);
  EXPECT_GT(Covered(picture, rackMiddle - 20, rackMiddle + 20, camera->clearColor), 0.8f);
}

TEST(AppScreenshotTest, TheWindowedAppSavesItsLastFrame) {
  const char* app = std::getenv("VESSIK_APP");
  if (!app) GTEST_SKIP() << "VESSIK_APP is not set (ctest sets it)";
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display";
  auto data = Testing::MakeTempFolder("vessik-app");
  auto file = Folder() / "app-start.png";
  std::filesystem::remove(file);
  std::string command = std::string(app) + " --frames 20 --seed 5 --data-dir " + data.string() + " --screenshot " +
                        file.string() + " >/dev/null 2>&1";
  int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  auto picture = Picture::LoadPng(file);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 540);
  EXPECT_EQ(picture->height, 960);
  std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace Vessik::Engine::Render
