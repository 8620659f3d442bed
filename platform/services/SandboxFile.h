#pragma once
// The readable JSON file a sandbox service keeps in the data folder (the
// notification schedule, the store's purchases): read without waiting on a
// pipe or device, set aside when damaged, replaced whole and atomically.
#include <filesystem>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Vessik::Engine::Services::SandboxFile {

// The file's JSON; nothing when there is no file. Throws when it can not be
// read or parsed.
std::optional<nlohmann::json> Read(const std::filesystem::path& path);

// Renames a damaged file to "<name>.damaged", kept for a person to look at
// rather than overwritten by the next change; the name it now has.
std::filesystem::path SetAside(const std::filesystem::path& path);

// Writes `content` indented, replacing the file atomically (synced when
// `durable`); a failure is an error line naming `what`.
void Write(const std::filesystem::path& path, const nlohmann::json& content, bool durable, std::string_view what);

}  // namespace Vessik::Engine::Services::SandboxFile
