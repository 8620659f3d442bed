// A windowed run where no sound device opens says so in one warning of its
// own, and the sound libraries add nothing of theirs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "support/TestGame.h"

namespace Vessik::Engine::Audio {
namespace {

TEST(SoundDeviceTest, WithoutASoundDeviceTheOnlyLineAboutItIsTheGamesWarning) {
  const char* app = std::getenv("VESSIK_APP");
  if (!app) GTEST_SKIP() << "VESSIK_APP is not set (ctest sets it)";
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display";
  auto folder = Testing::MakeTempFolder("vessik-sound");
  auto errors = folder / "errors.txt";
  // A device name that no sound library knows: each looks for it and fails.
  std::string command = "env SDL_AUDIODRIVER=alsa AUDIODEV=vessik-no-such-device " + std::string(app) +
                        " --frames 3 --data-dir " + (folder / "data").string() + " >/dev/null 2>" + errors.string();
  int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  std::ifstream said(errors);
  int warnings = 0;
  for (std::string line; std::getline(said, line);) {
    // The game's own log lines, and nothing else.
    EXPECT_EQ(line.rfind("[", 0), 0u) << line;
    warnings += line.find("No sound device") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(warnings, 1);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Vessik::Engine::Audio
