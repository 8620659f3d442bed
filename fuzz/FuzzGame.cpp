/*
 * Builds the one game the harnesses share and supplies scratch folders, file writing and input
 * splitting. SharedGame takes its data folder from ScratchFolder, and harnesses with several
 * targets let Choose pick one before they use the rest of the input.
 */
#include "FuzzGame.h"

#include <unistd.h>

#include <fstream>
#include <memory>
#include <string>

#include "platform/engine/Log.h"
#include "scenes/GameSetup.h"

namespace Vessik::Fuzz {

namespace fs = std::filesystem;

Engine::Game& SharedGame() {
  static std::unique_ptr<Engine::Game> game = [] {
    auto options = Scenes::MakeOptions("tavolin", ScratchFolder("data"));
    options.durableWrites = false;
    options.loopbackOnly = true;
    options.simulatedClockStart = Engine::DateTime::FromParts(2026, 3, 14, 9, 30, 0, Engine::DateTimeKind::Utc);
    auto made = std::make_unique<Engine::Game>(std::move(options));
    // Switched off before the assets load, so log lines from loading are dropped too.
    made->Logs().SetEnabled(false);
    made->LoadAssets();
    return made;
  }();
  return *game;
}

fs::path ScratchFolder(std::string_view name) {
  fs::path folder = fs::temp_directory_path() / ("vessik-fuzz-" + std::to_string(::getpid())) / name;
  // Asking for the same name twice in one process deletes what the first call's folder held.
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

void WriteFile(const fs::path& path, std::span<const std::uint8_t> bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Choice Choose(const std::uint8_t* data, std::size_t size, std::size_t count) {
  // Empty input picks choice 0 with no content. The count must be above 0, since the next line
  // divides by it: with a count of 5, byte 7 picks 2.
  if (size == 0) return {0, {}};
  return {data[0] % count, {data + 1, size - 1}};
}

}  // namespace Vessik::Fuzz
