#pragma once
// Appends one JSON object, stamped with the UTC time first, as a line of a
// JSON-lines file, so a person can follow what a sandbox service was asked.
// Text that is not valid UTF-8 is written with its bad bytes replaced by
// U+FFFD, with a warning; a file that can not be written is an error line.
#include <filesystem>

#include <nlohmann/json.hpp>

namespace Vessik::Engine::Services {

void AppendJsonLine(const std::filesystem::path& path, const nlohmann::json& line);

}  // namespace Vessik::Engine::Services
