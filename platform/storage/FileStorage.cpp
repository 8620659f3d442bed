/*
 * Reads, appends and replaces whole files through POSIX calls, turning failures into a
 * StorageError that names the path. ReplaceAtomically writes a scratch file, renames it over the
 * target and, for a durable save, syncs both the file and its folder. FileHandle closes
 * descriptors on every way out, and Sync lets an installed hook see each path before it is synced.
 */
#include "platform/storage/FileStorage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <string>

#include <fmt/format.h>

#include "platform/engine/Log.h"
#include "platform/storage/StorageError.h"

namespace Vessik::Engine {

namespace fs = std::filesystem;

namespace {
[[noreturn]] void Fail(std::string_view what, const fs::path& path, int error) {
  throw StorageError(fmt::format("Can not {} {}: {}", what, path.string(), std::strerror(error)));
}

// Closes the descriptor when the scope ends without Close.
class FileHandle {
 public:
  FileHandle(const fs::path& path, int flags, mode_t mode = 0) : path(path), fd(::open(path.c_str(), flags | O_CLOEXEC, mode)) {}
  ~FileHandle() {
    if (fd >= 0) ::close(fd);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  bool IsOpen() const { return fd >= 0; }
  int Descriptor() const { return fd; }
  void Close(std::string_view what) {
    int descriptor = fd;
    // Cleared before close, so that when Fail throws the destructor does not close the same
    // descriptor twice. The result is checked because a file system may report a failed write only
    // here.
    fd = -1;
    if (::close(descriptor) != 0) Fail(what, path, errno);
  }

 private:
  fs::path path;
  int fd;
};

void WriteAll(const FileHandle& file, const fs::path& path, std::span<const std::uint8_t> bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    ssize_t count = ::write(file.Descriptor(), bytes.data() + written, bytes.size() - written);
    // A signal can interrupt the call before anything is written, so it is simply repeated.
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) Fail("write", path, errno);
    // write may take fewer bytes than asked: if 4 of 10 are taken, the next round starts at offset
    // 4 with 6 left.
    written += static_cast<std::size_t>(count);
  }
}

std::mutex syncHookGuard;  // saves may sync off the main thread
FileStorage::SyncHook syncHook;

// fsync, after the sync hook has seen `path`.
int Sync(int descriptor, const fs::path& path) {
  FileStorage::SyncHook hook;
  {
    std::lock_guard lock(syncHookGuard);
    // Copied under the lock but called outside it, so a hook can call SetSyncHook without deadlock
    // and a slow one does not hold up other threads.
    hook = syncHook;
  }
  if (hook) hook(path);
  return ::fsync(descriptor);
}

void SyncFolder(const fs::path& folder) {
  // A bare file name such as "save.dat" has an empty parent path, which stands for the current
  // folder.
  fs::path opened = folder.empty() ? fs::path(".") : folder;
  FileHandle handle(opened, O_RDONLY | O_DIRECTORY);
  if (!handle.IsOpen()) Fail("open the folder", folder, errno);
  if (Sync(handle.Descriptor(), opened) != 0) Fail("sync the folder", folder, errno);
  handle.Close("close the folder");
}

void WriteScratch(const fs::path& scratch, std::span<const std::uint8_t> bytes, bool durable) {
  // O_TRUNC drops whatever an interrupted save left in the scratch file.
  FileHandle file(scratch, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (!file.IsOpen()) Fail("create", scratch, errno);
  WriteAll(file, scratch, bytes);
  if (durable && Sync(file.Descriptor(), scratch) != 0) Fail("sync", scratch, errno);
  file.Close("close");
}
}  // namespace

bool FileStorage::Exists(const fs::path& path) {
  std::error_code error;
  // An error while looking, such as a folder that may not be searched, also gives false.
  return fs::exists(path, error);
}

bool FileStorage::IsDanglingLink(const fs::path& path) {
  std::error_code error;
  // symlink_status looks at the link itself while exists follows it, so both hold only for a link
  // whose target is not found.
  return fs::is_symlink(fs::symlink_status(path, error)) && !fs::exists(path, error);
}

Bytes FileStorage::ReadAll(const fs::path& path) {
  // Not blocking: opening a named pipe must not wait for a writer.
  FileHandle file(path, O_RDONLY | O_NONBLOCK);
  if (!file.IsOpen()) Fail("open", path, errno);
  struct stat entry {};
  // Asks about the opened descriptor, not the path, so the check holds for the very file that is
  // read below even if the path is replaced meanwhile.
  if (::fstat(file.Descriptor(), &entry) != 0) Fail("read", path, errno);
  if (!S_ISREG(entry.st_mode)) throw StorageError(fmt::format("Can not read {}: not a regular file", path.string()));
  Bytes content;
  std::uint8_t chunk[65536];
  for (;;) {
    ssize_t count = ::read(file.Descriptor(), chunk, sizeof chunk);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) Fail("read", path, errno);
    // Only a count of 0 ends the loop; the size from fstat is not used, so a file that changes
    // length is read to its actual end.
    if (count == 0) break;
    content.insert(content.end(), chunk, chunk + count);
  }
  return content;
}

void FileStorage::Append(const fs::path& path, std::span<const std::uint8_t> bytes) {
  // Not blocking: opening a named pipe must not wait for a reader.
  FileHandle file(path, O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK, 0600);
  if (!file.IsOpen()) Fail("open", path, errno);
  struct stat entry {};
  if (::fstat(file.Descriptor(), &entry) != 0) Fail("write", path, errno);
  if (!S_ISREG(entry.st_mode)) throw StorageError(fmt::format("Can not write {}: not a regular file", path.string()));
  // Nothing is synced here, so appended bytes may still be lost in a power cut.
  WriteAll(file, path, bytes);
  file.Close("close");
}

void FileStorage::ReplaceAtomically(const fs::path& target, const fs::path& scratch, std::span<const std::uint8_t> bytes,
                                    bool durable, std::string* folderSyncFailure) {
  try {
    // With `durable`, the content is synced before the rename, so the target's name does not come
    // to point at data that has not reached the disk. The scratch file must be on the target's
    // file system, or the rename fails.
    WriteScratch(scratch, bytes, durable);
    if (::rename(scratch.c_str(), target.c_str()) != 0) Fail("rename the scratch file over", target, errno);
  } catch (...) {
    // Until the rename succeeds the target still has its old content, so only the scratch file
    // needs clearing away.
    Remove(scratch);
    throw;
  }
  if (!durable) return;
  // The new file is in place; a folder that will not sync only weakens the
  // guarantee for a power cut, so it is reported rather than failed.
  try {
    SyncFolder(target.parent_path());
  } catch (const StorageError& failure) {
    std::string warning = fmt::format("Saved {} but could not sync its folder: {}", target.filename().string(), failure.what());
    if (folderSyncFailure) {
      *folderSyncFailure = std::move(warning);
    } else {
      Log::Warning(warning);
    }
  }
}

void FileStorage::SetSyncHook(SyncHook hook) {
  std::lock_guard lock(syncHookGuard);
  syncHook = std::move(hook);
}

bool FileStorage::Remove(const fs::path& path) noexcept {
  std::error_code error;
  fs::remove(path, error);
  // A path that does not exist is no error, so removing it also returns true.
  return !error;
}

}  // namespace Vessik::Engine
