/*
 * Carries an asset's values between memory and its encrypted file. SetFilePaths must succeed
 * first, since empty paths turn the other steps into no-ops. Load reads and decrypts on the
 * calling thread, while Save only builds the payload there and hands encryption and replacement to
 * the save writer. Both loading and removal settle that writer first, so they act on the file as
 * the last save left it. A file that could not be read sets a flag that makes the next Save try it
 * again before replacing it.
 */
#include "foundation/StoredScriptableObject.h"

#include "platform/crypto/CryptoError.h"
#include "platform/crypto/CryptoHelpException.h"
#include "platform/crypto/Encryption.h"
#include "platform/crypto/TextEncryption.h"
#include "platform/engine/Game.h"
#include "platform/engine/TypeName.h"
#include "platform/storage/FileStorage.h"
#include "platform/storage/SaveWriter.h"
#include "platform/storage/StorageError.h"

namespace Vessik::Core {

using Engine::FileStorage;

void StoredScriptableObject::RemoveStoredFile() {
  if (filePath.empty()) return;
  Engine::SaveWriter::Current().Settle(filePath);  // a pending save would bring the file back
  if (!FileStorage::Exists(filePath)) return;
  // When the removal fails the flag stays, so a later save still tries to read the file before
  // replacing it.
  if (FileStorage::Remove(filePath)) keptUnread = false;  // nothing left to keep
}

void StoredScriptableObject::SetFilePaths() {
  auto& game = Engine::Game::Current();
  auto* settings = game.Assets().Find<StorageSettings>(StorageSettings::AssetName);
  if (!settings || settings->password.empty()) {
    Engine::Log::Error("No storage password (asset {}): {} is not stored", StorageSettings::AssetName, Name());
    return;
  }
  const auto& folder = game.Options().dataFolder;
  if (folder.empty()) {
    Engine::Log::Error("No data folder: {} is not stored", Name());
    return;
  }
  // Members are set only after both checks pass, so a failed setup on a fresh asset leaves the
  // paths empty.
  storage = settings;
  durableWrites = game.Options().durableWrites;
  std::string fileName = Engine::TextEncryption::Encrypt(Name(), settings->password);
  filePath = folder / fileName;
  tempFilePath = folder / ("temp" + fileName);
}

void StoredScriptableObject::Load(const ReadAction& readAction) {
  if (filePath.empty() || tempFilePath.empty() || !storage) return;
  keptUnread = false;
  retryFailure.clear();
  Engine::SaveWriter::Current().Settle(filePath);  // a load once the run has begun reads its own last save
  // Left behind by a save that was cut short; never holds a plain payload.
  FileStorage::Remove(tempFilePath);
  // Tested before the existence check, whose early return gives no warning.
  if (FileStorage::IsDanglingLink(filePath)) {
    Engine::Log::Warning("The saved file for: {} is a link to nothing; it counts as no file and the next save replaces it",
                         Name());
    return;
  }
  if (!FileStorage::Exists(filePath)) return;
  try {
    ReadFile(readAction);
  } catch (const Engine::StorageError& failure) {
    ReportFailedLoad(failure, false);
    // The flag and the reader are kept together: the next Save needs both to retry the file.
    keptUnread = true;
    keptReader = readAction;
  }
}

void StoredScriptableObject::Save(const WriteAction& writeAction) {
  if (filePath.empty() || tempFilePath.empty() || !storage) return;
  // Runs before the payload is built, so values the retry reads in are the ones written; if it
  // throws, nothing is handed over.
  if (keptUnread) RetryUnreadFile();
  Engine::BinaryWriter writer;
  if (writeAction) writeAction(writer);
  // The key derivation and the encryption run on the writer too.
  auto encrypt = [payload = writer.Data(), password = storage->password, tag = storage->fcTag] {
    return Engine::Encryption::EncryptFile(payload, password, tag);
  };
  Engine::SaveWriter::Current().Hand({Name(), filePath, tempFilePath, std::move(encrypt), durableWrites});
}

void StoredScriptableObject::ReadFile(const ReadAction& readAction) {
  Engine::Bytes payload;
  try {
    payload = Engine::Encryption::DecryptFile(FileStorage::ReadAll(filePath), storage->password, storage->fcTag);
  } catch (const Engine::CryptoHelpException& failure) {
    ReportFailedLoad(failure, true);
    return;
  } catch (const Engine::CryptoError& failure) {
    ReportFailedLoad(failure, true);
    return;
  }
  // The reader runs outside the try block, so its own failure does not delete a file that
  // decrypted well.
  Engine::BinaryReader reader(payload);
  if (readAction) readAction(reader);
}

void StoredScriptableObject::RetryUnreadFile() {
  // Only the first save touches the disk; later ones throw again with the remembered reason until
  // a new Load clears it.
  if (retryFailure.empty()) {
    try {
      bool present = FileStorage::Exists(filePath);
      keptUnread = false;  // once read, even a reader that fails lets the next save go on
      if (present) ReadFile(keptReader);
      return;
    } catch (const Engine::StorageError& failure) {
      keptUnread = true;
      retryFailure = failure.what();
    }
  }
  throw Engine::StorageError(fmt::format(
      "The saved file for: {} could not be read, so it is kept and this change is not saved: {}", Name(), retryFailure));
}

void StoredScriptableObject::ReportFailedLoad(const std::exception& failure, bool deleteFile) {
  // The message mentions deletion only when the removal succeeded.
  bool deleted = deleteFile && FileStorage::Remove(filePath);
  std::string description = Engine::TypeName(typeid(failure)) + ": " + failure.what();
  Engine::Log::Warning("An error occured while decrypting the saved file for: " + Name() + "." +
                       (deleted ? " File is deleted." : "") + fmt::format("\nError: {0}", description));
}

}  // namespace Vessik::Core
