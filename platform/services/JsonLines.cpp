/*
 * Turns a JSON object into one line of text and appends it; RecordJsonLine wraps AppendJsonLine
 * for callers that must not see a storage failure.
 */
#include "platform/services/JsonLines.h"

#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/storage/FileStorage.h"
#include "platform/storage/StorageError.h"

namespace Vessik::Engine::Services {

void AppendJsonLine(const std::filesystem::path& path, const nlohmann::json& line, std::string_view what) {
  nlohmann::json stamped{{"time", Clock::NowUtc().ToIsoString()}};
  // Must be given an object, as update throws on other types. A "time" key in the line itself
  // replaces the stamp.
  stamped.update(line);
  std::string text;
  try {
    text = stamped.dump();
  } catch (const nlohmann::json::type_error&) {
    // Text that is not UTF-8 must not reach the game as a failure.
    text = stamped.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    Log::Warning("{} holds text that is not valid UTF-8; its bad bytes are written as U+FFFD", what);
  }
  // The compact dump escapes line breaks inside strings, so this is the record's one real newline.
  text += '\n';
  FileStorage::Append(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void RecordJsonLine(const std::filesystem::path& path, const nlohmann::json& line, std::string_view what) {
  try {
    AppendJsonLine(path, line, what);
  } catch (const StorageError& failure) {
    Log::Error("{} could not be written: {}", path.filename().string(), failure.what());
  }
}

}  // namespace Vessik::Engine::Services
