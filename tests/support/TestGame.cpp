#include "support/TestGame.h"

#include <atomic>
#include <random>
#include <unistd.h>

#include "scenes/GameSetup.h"

namespace Vessik::Testing {

std::filesystem::path MakeTempFolder(const std::string& prefix) {
  static std::atomic<int> counter{0};
  std::random_device device;
  auto path = std::filesystem::temp_directory_path() /
              (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" + std::to_string(device()));
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
  return path;
}

TestGame::TestGame(TestGameOptions testOptions)
    : options(std::move(testOptions)), folder(MakeTempFolder("vessik-test")), clockAtEnd(options.clockStart) {
  Launch();
}

TestGame::~TestGame() {
  running.reset();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

void TestGame::Launch() {
  auto gameOptions = Scenes::MakeOptions(options.edition, folder);
  gameOptions.seed = options.seed;
  gameOptions.assetsFolder = options.assetsFolder;
  gameOptions.durableWrites = options.durableWrites;
  gameOptions.simulatedClockStart = clockAtEnd;
  if (options.registerAssetTypes) gameOptions.registerAssetTypes = options.registerAssetTypes;
  if (options.defineTemplates) gameOptions.defineTemplates = options.defineTemplates;
  capture = std::make_shared<Engine::CaptureSink>();
  running = std::make_unique<Engine::Game>(std::move(gameOptions));
  running->Logs().AddSink(capture);
  if (options.startGame) Scenes::StartGame(*running);
}

void TestGame::Kill() {
  clockAtEnd = running->Wall().NowUtc();
  running.reset();
}

void TestGame::Restart() {
  running->Quit();
  Kill();
  Launch();
}

void TestGame::LoseFocus() {
  running->SetFocus(false);
  running->SetPaused(true);
}

void TestGame::RegainFocus() {
  running->SetPaused(false);
  running->SetFocus(true);
}

}  // namespace Vessik::Testing
