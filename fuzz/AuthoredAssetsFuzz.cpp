// An authored asset file and its edition's override: the two halves of the
// input (split at the first zero byte) as common/ and tavolin/ files of one
// shipped asset, picked by the first byte, read as at start-up.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzGame.h"
#include "scenes/GameSetup.h"

using namespace Vessik;
namespace fs = std::filesystem;

namespace {
std::vector<fs::path> ShippedAssets() {
  std::vector<fs::path> found;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(VESSIK_ASSETS_DIR) / "common")) {
    if (entry.path().extension() == ".json") found.push_back(entry.path());
  }
  std::sort(found.begin(), found.end());
  return found;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto shipped = ShippedAssets();
  static const auto root = Fuzz::ScratchFolder("assets");
  static const auto dataFolder = Fuzz::ScratchFolder("authored-data");
  auto [index, rest] = Fuzz::Choose(data, size, shipped.size());
  auto split = std::find(rest.begin(), rest.end(), std::uint8_t{0});
  std::span<const std::uint8_t> common(rest.begin(), split);
  std::span<const std::uint8_t> edition(split == rest.end() ? split : split + 1, rest.end());
  fs::remove_all(root);
  fs::create_directories(root / "common");
  fs::create_directories(root / "tavolin");
  const std::string name = shipped[index].filename().string();
  Fuzz::WriteFile(root / "common" / name, common);
  if (!edition.empty()) Fuzz::WriteFile(root / "tavolin" / name, edition);

  auto options = Scenes::MakeOptions("tavolin", dataFolder);
  options.assetsFolder = root;
  options.durableWrites = false;
  options.loopbackOnly = true;
  Engine::Game game(std::move(options));
  game.Logs().SetEnabled(false);
  game.LoadAssets();
  return 0;
}
