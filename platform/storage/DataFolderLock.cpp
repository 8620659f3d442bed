/*
 * Claims a data folder for one process in three steps: make the folder, prove that a file can be
 * created in it, then take a non-blocking lock on a file inside. A failed step fills `error` and
 * returns no lock. The open descriptor is the lock, so closing it in the destructor releases the
 * folder.
 */
#include "platform/storage/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Vessik::Engine {

namespace {
std::string Named(const std::filesystem::path& folder) { return "the data folder " + folder.string(); }

// True when a new file can be made in `folder` (its mode alone does not say
// so: a read-only file system, or a folder root may still not write to).
bool CanWriteIn(const std::filesystem::path& folder, std::string& reason) {
  std::string probe = (folder / ".write-test-XXXXXX").string();
  // mkstemp replaces the X's in `probe` with a unique name, which is the name unlinked afterwards.
  int descriptor = ::mkstemp(probe.data());
  if (descriptor < 0) {
    reason = std::strerror(errno);
    return false;
  }
  ::close(descriptor);
  ::unlink(probe.c_str());
  return true;
}
}  // namespace

std::optional<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& folder, std::string& error) {
  std::error_code failure;
  std::filesystem::create_directories(folder, failure);
  // Tests the outcome rather than `failure`, so a folder that already exists passes.
  if (!std::filesystem::is_directory(folder)) {
    error = std::filesystem::exists(folder) ? Named(folder) + " is not a folder"
                                            : "can not make " + Named(folder) + ": " + failure.message();
    return std::nullopt;
  }
  std::string reason;
  if (!CanWriteIn(folder, reason)) {
    error = "can not write in " + Named(folder) + ": " + reason;
    return std::nullopt;
  }
  const std::string path = (folder / FileName).string();
  // O_CLOEXEC keeps a program started by the game from inheriting the descriptor and holding the
  // lock after the game has ended.
  int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor < 0) {
    error = "can not write in " + Named(folder) + ": " + std::strerror(errno);
    return std::nullopt;
  }
  if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    // Kept before close, which may overwrite errno.
    int cause = errno;
    ::close(descriptor);
    error = cause == EWOULDBLOCK ? Named(folder) + " is in use by another running copy of the game"
                                 : "can not lock " + Named(folder) + ": " + std::strerror(cause);
    return std::nullopt;
  }
  return DataFolderLock(descriptor);
}

// The source is left with -1, so its destructor does not close the descriptor that now belongs to
// this object.
DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}

DataFolderLock::~DataFolderLock() {
  if (descriptor >= 0) ::close(descriptor);
}

}  // namespace Vessik::Engine
