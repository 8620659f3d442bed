#pragma once
// Records every file and folder sync the storage makes while it lives, in
// order, through the storage's sync hook; the hook goes with it.
#include <filesystem>
#include <mutex>
#include <vector>

#include "platform/storage/FileStorage.h"

namespace Vessik::Testing {

class SyncRecorder {
 public:
  SyncRecorder() {
    Engine::FileStorage::SetSyncHook([this](const std::filesystem::path& synced) {
      std::lock_guard lock(guard);
      paths.push_back(synced);
    });
  }
  ~SyncRecorder() { Engine::FileStorage::SetSyncHook({}); }
  SyncRecorder(const SyncRecorder&) = delete;
  SyncRecorder& operator=(const SyncRecorder&) = delete;

  std::vector<std::filesystem::path> Synced() const {
    std::lock_guard lock(guard);
    return paths;
  }
  void Clear() {
    std::lock_guard lock(guard);
    paths.clear();
  }

 private:
  mutable std::mutex guard;
  std::vector<std::filesystem::path> paths;
};

}  // namespace Vessik::Testing
