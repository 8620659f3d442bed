#pragma once
// The data folder held for one running copy of the game: made if missing,
// tried for writing, and locked for as long as the lock lives, so a second
// copy on the same folder can not overwrite what the first one stores. The
// lock is the system's advisory lock on the file "vessik.lock" in the folder;
// it goes with the process, however the process ends.
#include <filesystem>
#include <optional>
#include <string>

namespace Vessik::Engine {

class DataFolderLock {
 public:
  static constexpr const char* FileName = "vessik.lock";

  // The lock on `folder`, or none and `error` set to one line naming the folder.
  static std::optional<DataFolderLock> Acquire(const std::filesystem::path& folder, std::string& error);

  DataFolderLock(DataFolderLock&& other) noexcept;
  DataFolderLock& operator=(DataFolderLock&&) = delete;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

 private:
  explicit DataFolderLock(int descriptor) : descriptor(descriptor) {}

  int descriptor = -1;  // the open lock file, holding the lock
};

}  // namespace Vessik::Engine
