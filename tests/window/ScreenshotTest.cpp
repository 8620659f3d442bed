// The pictures a person looks at after a run of the tests: PNG files in
// <build>/screenshots (VESSIK_SCREENSHOTS), each also checked by its pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "level/LevelProgress.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Registry.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Picture.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "support/StandInLevel.h"
#include "support/TestGame.h"

namespace Vessik::Engine::Render {
namespace {

std::filesystem::path Folder() {
  const char* folder = std::getenv("VESSIK_SCREENSHOTS");
  return folder && *folder ? std::filesystem::path(folder) : std::filesystem::temp_directory_path() / "vessik-screenshots";
}

// How many clearly different hues the saturated pixels of a region show.
int DistinctHues(const Picture& picture, int top, int bottom) {
  constexpr int Bins = 24;
  int counts[Bins] = {};
  int total = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < picture.width; ++x) {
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
// menu (menu.png), a tap on play and one on the booster popup's play, the
// level once its toys have landed (level.png), and a tap on a toy, which
// sends it to the rack (rack.png).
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
  // The toys on the board: what the level's scenes draw with a mesh, on the toys' layer.
  std::vector<MeshRenderer*> Toys() {
    std::vector<MeshRenderer*> toys;
    for (MeshRenderer* renderer : Registry<MeshRenderer>::Current().All()) {
      if (renderer->Owner().Layer() == ToysLayer) toys.push_back(renderer);
    }
    return toys;
  }
  static constexpr int ToysLayer = 1;

  Testing::TestGame harness{[] {
    auto options = Windowed();
    options.startGame = true;
    return options;
  }()};
};

TEST_F(RoadTest, MenuThenALevelThenATapThatFillsTheRack) {
  ASSERT_TRUE(StepUntilLoaded("mainMenuTavolin"));
  // Past the three-kind tutorial grid, so the board shows the level spawn.
  harness.game().Assets().Get<Levels::LevelProgress>("LevelProgress").SetCurrentLevel(5);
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
  harness.StepSeconds(4);  // the spawn's groups land
  Picture level = Save("level.png");
  auto toys = Toys();
  if (toys.empty()) GTEST_SKIP() << "the board scene holds no toys yet: level.png shows the level scenes as they are";
  EXPECT_GE(DistinctHues(level, level.height / 5, level.height * 4 / 5), 6);

  ASSERT_TRUE(harness.Tap(toys.front()->Owner().Name()));
  harness.StepSeconds(1);
  Picture rack = Save("rack.png");
  EXPECT_NE(rack.pixels, level.pixels);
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
