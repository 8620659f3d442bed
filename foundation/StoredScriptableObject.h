#pragma once
// Base of every persistent data asset. Each owns one encrypted file in the
// data folder, named by the asset's name under the file-name cipher, with
// the scratch file "temp" + that name beside it.
//
// - The subclass's enable step calls SetFilePaths, then Load with its reader:
//   the asset reads its file once, before any component reads it. No file:
//   the authored values stand.
// - Every setter of a stored value calls Save with the writer of all stored
//   fields once the new value is in place; the whole file is rewritten.
// - Save builds the payload and hands it to the save writer's thread, which
//   encrypts it and replaces the file crash-safely through the scratch file:
//   a kill or a full disk during a save leaves the previous file whole, and
//   no plain payload touches the disk. The setter does not wait: the value in
//   memory is the truth, and it is on disk once the next durability point
//   (focus loss, pause, quit) has passed. A failure to write is logged as an
//   error naming the asset; the next save tries again (see SaveWriter).
// - A container that is bad (wrong tag, wrong or short digest, size mismatch,
//   cipher or padding failure, shorter than its header) is deleted with a
//   warning; a file that cannot be read (anything but a regular file, or a
//   read error) is kept with the same warning. The asset keeps its authored
//   values either way. A link to nothing counts as no file, with a warning.
// - A kept unreadable file is never replaced while this run has not read it:
//   the first save reads it once more (a success brings its values in, over
//   the change being saved), and a save while it still cannot be read throws
//   a StorageError naming the asset; the values stay in memory.
// - A reader that fails (a payload shorter than it expects) is not caught
//   here: the values read before the failure stay, the rest keep their
//   authored values, and the engine reports the failure of the enable step.
// - Before SetFilePaths (or without StorageSettings or a data folder) load
//   and save do nothing.
#include <filesystem>
#include <functional>
#include <string>

#include "foundation/StorageSettings.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/ObjectRef.h"
#include "platform/storage/BinaryReader.h"
#include "platform/storage/BinaryWriter.h"

namespace Vessik::Core {

class StoredScriptableObject : public Engine::DataAsset {
 public:
  using ReadAction = std::function<void(Engine::BinaryReader&)>;
  using WriteAction = std::function<void(Engine::BinaryWriter&)>;

  // Empty until the asset is enabled.
  const std::filesystem::path& FilePath() const { return filePath; }
  const std::filesystem::path& TempFilePath() const { return tempFilePath; }

  // Deletes the asset's file when the path is set and the file exists.
  void RemoveStoredFile();

 protected:
  void SetFilePaths();
  void Load(const ReadAction& readAction);
  void Save(const WriteAction& writeAction);

 private:
  // Reads the file into the asset; a damaged container is deleted with the
  // warning. Throws StorageError when the file can not be read.
  void ReadFile(const ReadAction& readAction);
  // Before a save replaces a file that the load could not read.
  void RetryUnreadFile();
  void ReportFailedLoad(const std::exception& failure, bool deleteFile);

  Engine::ObjectRef<StorageSettings> storage;
  std::filesystem::path filePath;
  std::filesystem::path tempFilePath;
  bool durableWrites = true;
  bool keptUnread = false;     // the kept file at filePath could not be read in this run
  ReadAction keptReader;       // the enable step's reader, for the one retry
  std::string retryFailure;    // why the retry could not read it either
};

}  // namespace Vessik::Core
