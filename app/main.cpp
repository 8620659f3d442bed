// vessik: runs the game, in a window or headless.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <random>
#include <thread>

#include "app/CommandLine.h"
#include "platform/audio/MixerDeviceOpening.h"
#include "platform/engine/Game.h"
#include "platform/render/WindowRenderer.h"
#include "platform/storage/DataFolderLock.h"
#include "scenes/GameSetup.h"

namespace {
// A signal handler may write this type. The loop reads it between frames, so the current frame
// finishes and main still reaches its normal ending.
volatile std::sig_atomic_t stopRequested = 0;
void RequestStop(int) { stopRequested = 1; }

using Clock = std::chrono::steady_clock;

// Windowed frames keep real time at up to 60 a second; headless ones step
// a fixed 1/60 s, each given its 1/60 s of real time unless asked to go
// as fast as they can.
void Run(Vessik::Engine::Game& game, const Vessik::App::CommandLine& options) {
  const auto frameLength = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(Vessik::Engine::Game::HeadlessFrameSeconds));
  auto last = Clock::now();
  auto nextFrame = last;
  for (long frame = 0; !stopRequested && !game.IsQuitRequested() && (!options.frames || frame < *options.frames); ++frame) {
    if (options.headless) {
      game.Step();
    } else {
      auto now = Clock::now();
      double seconds = frame == 0 ? Vessik::Engine::Game::HeadlessFrameSeconds : std::chrono::duration<double>(now - last).count();
      last = now;
      game.Step(seconds);
    }
    if (options.headless && options.fast) continue;
    nextFrame = std::max(nextFrame + frameLength, Clock::now() - frameLength);
    std::this_thread::sleep_until(nextFrame);
  }
}
}  // namespace

int main(int argc, char** argv) {
  using namespace Vessik;
  auto parsed = App::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.options) {
    std::fprintf(stderr, "vessik: %s (see --help)\n", parsed.error.c_str());
    return 2;
  }
  const App::CommandLine& options = *parsed.options;
  if (options.help) {
    std::fputs(App::Usage().c_str(), stdout);
    return 0;
  }

  const std::string dataFolder = options.dataDir.empty() ? App::DefaultDataFolder(options.edition) : options.dataDir;
  // Held to the end of the run: no second copy may store into the same folder.
  std::string folderError;
  auto folderLock = Engine::DataFolderLock::Acquire(dataFolder, folderError);
  if (!folderLock) {
    std::fprintf(stderr, "vessik: %s\n", folderError.c_str());
    return 1;
  }
  auto gameOptions = Scenes::MakeOptions(options.edition, dataFolder);
  gameOptions.seed = options.seedGiven ? options.seed : std::random_device{}();
  gameOptions.headless = options.headless;

  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);

  Engine::Game game(std::move(gameOptions));
  game.Logs().AddSink(std::make_shared<Engine::ConsoleSink>());
  if (!options.headless) {
    std::string error;
    if (!Engine::Render::WindowRenderer::Open(game, {}, error)) {
      std::fprintf(stderr, "vessik: %s\n", error.c_str());
      return 1;
    }
    // Looked for while the game starts: no frame waits for it.
    Engine::Audio::MixerDeviceOpening::Start(game);
  }
  Scenes::StartGame(game, options.debugTools);
  Run(game, options);
  int status = 0;
  if (!options.screenshot.empty() && !Engine::Render::Renderer::Of(game).SaveScreenshot(options.screenshot)) status = 1;
  game.Quit();
  std::printf("vessik: %s ran %ld frames\n", options.edition.c_str(), game.Frame().frameNumber);
  return status;
}
