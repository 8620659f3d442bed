#pragma once
// A headless game with the storage keys in place, for tests of stored assets.
// Assets are added in code; Relaunch ends the game and starts a new one on
// the same data folder with the same keys, as a restart of the app would.
// The helpers that look at the disk first wait for the save writer.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/StorageSettings.h"
#include "foundation/StoredScriptableObject.h"
#include "platform/crypto/Encryption.h"
#include "platform/storage/Bytes.h"
#include "platform/storage/FileStorage.h"
#include "support/TestGame.h"

namespace Vessik::Testing {

inline constexpr const char* TestPassword = "k3Y!test-Password_of_fifty_printable_chars~0123456";
inline constexpr std::uint64_t TestTag = 0x5EED'F00D'CAFE'0001ull;

class StorageFixture : public ::testing::Test {
 protected:
  StorageFixture() { AddStorage(); }

  Engine::Game& game() { return test.game(); }
  Engine::CaptureSink& logs() { return test.logs(); }

  void AddStorage(std::string password = TestPassword, std::uint64_t tag = TestTag) {
    game().Assets().Add<Core::StorageSettings>(Core::StorageSettings::AssetName,
                                                {{"password", password}, {"fcTag", tag}});
  }
  void Relaunch(std::string password = TestPassword, std::uint64_t tag = TestTag) {
    test.Restart();
    AddStorage(std::move(password), tag);
  }

  // The plain payload of an asset's file, opened with the test keys, once
  // the save writer has written what it was handed.
  Engine::Bytes StoredPayload(const Core::StoredScriptableObject& asset) {
    test.WaitForSaves();
    return Engine::Encryption::DecryptFile(Engine::FileStorage::ReadAll(asset.FilePath()), TestPassword, TestTag);
  }

  bool HasStoredFile(const Core::StoredScriptableObject& asset) {
    test.WaitForSaves();
    return std::filesystem::exists(asset.FilePath());
  }
  std::uintmax_t StoredSize(const Core::StoredScriptableObject& asset) {
    test.WaitForSaves();
    return std::filesystem::file_size(asset.FilePath());
  }
  Engine::Bytes StoredBytes(const Core::StoredScriptableObject& asset) {
    test.WaitForSaves();
    return Engine::FileStorage::ReadAll(asset.FilePath());
  }

  // Every entry of the data folder, by name, once the save writer is idle.
  std::vector<std::string> FolderEntries() {
    test.WaitForSaves();
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(test.dataFolder())) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }
  std::vector<std::string> ScratchFiles() {
    std::vector<std::string> scratch;
    for (const auto& name : FolderEntries()) {
      if (name.starts_with("temp")) scratch.push_back(name);
    }
    return scratch;
  }

  TestGame test;
};

}  // namespace Vessik::Testing
