// vessik: runs the game, in a window or headless.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <random>
#include <thread>

#include "app/CommandLine.h"
#include "platform/engine/Game.h"
#include "scenes/GameSetup.h"

namespace {
volatile std::sig_atomic_t stopRequested = 0;
void RequestStop(int) { stopRequested = 1; }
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
  if (!options.headless) {
    std::fputs("vessik: the desktop window is not built yet; running headless at 60 frames a second\n", stderr);
  }
  if (!options.screenshot.empty()) {
    std::fputs("vessik: --screenshot needs the window, which is not built yet; no picture is taken\n", stderr);
  }

  auto gameOptions = Scenes::MakeOptions(options.edition,
                                         options.dataDir.empty() ? App::DefaultDataFolder(options.edition) : options.dataDir);
  gameOptions.seed = options.seedGiven ? options.seed : std::random_device{}();
  gameOptions.headless = true;

  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);

  Engine::Game game(std::move(gameOptions));
  game.Logs().AddSink(std::make_shared<Engine::ConsoleSink>());
  Scenes::StartGame(game);
  // Without --headless the frames keep real time, as the window will.
  auto nextFrame = std::chrono::steady_clock::now();
  const auto frameLength = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(Engine::Game::HeadlessFrameSeconds));
  for (long frame = 0; !stopRequested && !game.IsQuitRequested() && (!options.frames || frame < *options.frames); ++frame) {
    game.Step();
    if (options.headless) continue;
    nextFrame += frameLength;
    std::this_thread::sleep_until(nextFrame);
  }
  game.Quit();
  std::printf("vessik: %s ran %ld frames\n", options.edition.c_str(), game.Frame().frameNumber);
  return 0;
}
