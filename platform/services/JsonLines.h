#pragma once
// Appends one JSON object, stamped with the UTC time first, as a line of a
// JSON-lines file, so a person can follow what a sandbox service was asked.
// Text that is not valid UTF-8 is written with its bad bytes replaced by
// U+FFFD, with a warning naming `what` the line is. The file is opened as
// every data-folder file is (never waited on, a regular file only); one that
// can not be written throws StorageError.
#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Vessik::Engine::Services {

void AppendJsonLine(const std::filesystem::path& path, const nlohmann::json& line, std::string_view what);

// As AppendJsonLine, a file that can not be written an error line instead.
void RecordJsonLine(const std::filesystem::path& path, const nlohmann::json& line, std::string_view what);

}  // namespace Vessik::Engine::Services
