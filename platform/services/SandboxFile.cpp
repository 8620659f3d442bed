/*
 * Reads, renames and replaces one JSON file for its callers, leaving the reaction to damage to
 * whoever calls Read, while Write logs storage failures itself.
 */
#include "platform/services/SandboxFile.h"

#include <span>
#include <string>

#include "platform/engine/Log.h"
#include "platform/storage/FileStorage.h"
#include "platform/storage/StorageError.h"

namespace Vessik::Engine::Services::SandboxFile {

std::optional<nlohmann::json> Read(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return std::nullopt;
  Bytes content = FileStorage::ReadAll(path);  // refuses a named pipe or a device without waiting
  return nlohmann::json::parse(content.begin(), content.end());
}

std::filesystem::path SetAside(const std::filesystem::path& path) {
  auto aside = path;
  // Appends to the whole file name, so "a.json" becomes "a.json.damaged"; an earlier damaged copy
  // of that name is replaced by the rename.
  aside += ".damaged";
  std::error_code error;
  std::filesystem::rename(path, aside, error);
  return aside;
}

void Write(const std::filesystem::path& path, const nlohmann::json& content, bool durable, std::string_view what) {
  // With the replace handler, invalid UTF-8 becomes U+FFFD; the default handler would throw a JSON
  // exception, which the catch for StorageError below would let through.
  std::string text = content.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  auto scratch = path;
  scratch += ".part";
  try {
    FileStorage::ReplaceAtomically(path, scratch, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                                   durable);
  } catch (const StorageError& failure) {
    Log::Error("The {} could not be written: {}", what, failure.what());
  }
}

}  // namespace Vessik::Engine::Services::SandboxFile
