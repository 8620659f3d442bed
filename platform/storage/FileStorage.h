#pragma once
// Whole-file access to the data folder. System failures are thrown as
// StorageError naming the path and the reason.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include "platform/storage/Bytes.h"

namespace Vessik::Engine {

class FileStorage {
 public:
  static bool Exists(const std::filesystem::path& path);  // any entry, so an unreadable one is reported by ReadAll
  // A symbolic link whose target does not exist.
  static bool IsDanglingLink(const std::filesystem::path& path);
  // The whole content of a regular file. Anything else (a folder, a named
  // pipe, a device) throws at once, without waiting for a writer.
  static Bytes ReadAll(const std::filesystem::path& path);

  // Adds `bytes` at the end of a regular file, made if missing. Anything else
  // at `path` (a named pipe, a device) throws at once, without waiting.
  static void Append(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

  // Crash-safe replace: `bytes` are written to `scratch` (emptied first),
  // which is flushed and synced, then renamed over `target`, and the folder
  // is synced. Whatever stops the process meanwhile (a kill, a full disk, a
  // power loss), `target` holds either its old content or the new one whole.
  // Without `durable` the two syncs are skipped: a kill still leaves either
  // content whole, a power loss may not. On failure the scratch file is
  // removed and `target` is left as it was. A folder that fails to sync after
  // the rename is logged as a warning: the new content is already in place.
  // Off the main thread, `folderSyncFailure` takes that warning's text in
  // place of the log.
  static void ReplaceAtomically(const std::filesystem::path& target, const std::filesystem::path& scratch,
                                std::span<const std::uint8_t> bytes, bool durable,
                                std::string* folderSyncFailure = nullptr);

  // True when no file is left at `path` (also when there was none).
  static bool Remove(const std::filesystem::path& path) noexcept;

  // Runs just before every sync of a file or a folder, with its path, on the
  // thread that syncs. A seam for tests, which count the syncs with it or
  // slow them to stand in for a slow disk; the game sets none. An empty hook
  // removes it.
  using SyncHook = std::function<void(const std::filesystem::path& synced)>;
  static void SetSyncHook(SyncHook hook);
};

}  // namespace Vessik::Engine
