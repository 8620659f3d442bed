/*
 * Finds the default font on first request and keeps the answer, trying the configured file before
 * the system folders.
 */
#include "platform/ui/Fonts.h"

#include <cstdlib>
#include <filesystem>

#include "platform/engine/Log.h"

namespace Vessik::Engine::Widgets {

std::shared_ptr<const Font> Fonts::Default() {
  if (searched) return defaultFont;
  // Set before the search, so a failure is remembered too: later calls return null without
  // touching the disk or logging again.
  searched = true;
  std::string why;
  // A variable set to an empty string counts as unset and gives no warning.
  if (const char* configured = std::getenv(PathVariable); configured && *configured) {
    defaultFont = Font::Load(configured, why);
    if (defaultFont) return defaultFont;
    Log::Warning("The font {} named by {} can not be used ({}); DejaVu Sans stands in", configured, PathVariable, why);
  }
  for (const char* folder : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF"}) {
    auto path = std::filesystem::path(folder) / "DejaVuSans.ttf";
    std::error_code error;
    // The error_code overload keeps an unreadable folder from throwing; the search just moves on.
    if (!std::filesystem::is_regular_file(path, error)) continue;
    defaultFont = Font::Load(path, why);
    if (defaultFont) return defaultFont;
    Log::Error("The font {} can not be used: {}", path.string(), why);
  }
  Log::Error("Can not find the font DejaVuSans.ttf: install fonts-dejavu-core or set {} to the font file; texts measure as empty",
             PathVariable);
  return nullptr;
}

}  // namespace Vessik::Engine::Widgets
