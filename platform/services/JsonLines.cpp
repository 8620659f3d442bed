#include "platform/services/JsonLines.h"

#include <fstream>

#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"

namespace Vessik::Engine::Services {

void AppendJsonLine(const std::filesystem::path& path, const nlohmann::json& line) {
  nlohmann::json stamped{{"time", Clock::NowUtc().ToIsoString()}};
  stamped.update(line);
  std::string text;
  try {
    text = stamped.dump();
  } catch (const nlohmann::json::type_error&) {
    text = stamped.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    Log::Warning("A line for {} holds text that is not valid UTF-8; its bad bytes are written as U+FFFD",
                 path.filename().string());
  }
  std::ofstream out(path, std::ios::app);
  out << text << '\n';
  if (!out) Log::Error("{} could not be written", path.string());
}

}  // namespace Vessik::Engine::Services
