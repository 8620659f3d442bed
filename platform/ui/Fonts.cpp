/*
 * Searches for the default font once and gives the same answer from then on. The first call tries
 * the candidate paths in order and keeps the first font that loads.
 */
#include "platform/ui/Fonts.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/engine/Log.h"

namespace Vessik::Engine::Widgets {

namespace {
std::vector<std::filesystem::path> Candidates() {
  std::vector<std::filesystem::path> paths;
  // Comes first, so it wins over the system folders; an empty variable counts as unset.
  if (const char* configured = std::getenv(Fonts::PathVariable); configured && *configured) paths.emplace_back(configured);
  for (const char* folder : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF"}) {
    paths.push_back(std::filesystem::path(folder) / "DejaVuSans.ttf");
  }
  return paths;
}
}  // namespace

std::shared_ptr<const Font> Fonts::Default() {
  if (searched) return defaultFont;
  // Set before the search so that a failure is remembered too: later calls return null without
  // searching or logging again.
  searched = true;
  for (const auto& path : Candidates()) {
    std::error_code error;
    // With an error code passed in, a path that can not be examined is skipped instead of
    // throwing.
    if (!std::filesystem::is_regular_file(path, error)) continue;
    defaultFont = Font::Load(path);
    if (defaultFont) return defaultFont;
  }
  Log::Error("Can not find the font DejaVuSans.ttf: install fonts-dejavu-core or set {} to the font file; texts measure as empty",
             PathVariable);
  return nullptr;
}

}  // namespace Vessik::Engine::Widgets
