#include "foundation/StoredScriptableObject.h"

#include "platform/crypto/CryptoError.h"
#include "platform/crypto/CryptoHelpException.h"
#include "platform/crypto/Encryption.h"
#include "platform/crypto/TextEncryption.h"
#include "platform/engine/Game.h"
#include "platform/engine/TypeName.h"
#include "platform/storage/FileStorage.h"
#include "platform/storage/StorageError.h"

namespace Vessik::Core {

using Engine::FileStorage;

void StoredScriptableObject::RemoveStoredFile() {
  if (!filePath.empty() && FileStorage::Exists(filePath)) FileStorage::Remove(filePath);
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
  storage = settings;
  durableWrites = game.Options().durableWrites;
  std::string fileName = Engine::TextEncryption::Encrypt(Name(), settings->password);
  filePath = folder / fileName;
  tempFilePath = folder / ("temp" + fileName);
}

void StoredScriptableObject::Load(const ReadAction& readAction) {
  if (filePath.empty() || tempFilePath.empty() || !storage) return;
  // Left behind by a save that was cut short; never holds a plain payload.
  FileStorage::Remove(tempFilePath);
  if (!FileStorage::Exists(filePath)) return;

  Engine::Bytes payload;
  try {
    Engine::Bytes content = FileStorage::ReadAll(filePath);
    payload = Engine::Encryption::DecryptFile(content, storage->password, storage->fcTag);
  } catch (const Engine::StorageError& failure) {
    ReportFailedLoad(failure, false);
    return;
  } catch (const Engine::CryptoHelpException& failure) {
    ReportFailedLoad(failure, true);
    return;
  } catch (const Engine::CryptoError& failure) {
    ReportFailedLoad(failure, true);
    return;
  }
  Engine::BinaryReader reader(payload);
  if (readAction) readAction(reader);
}

void StoredScriptableObject::Save(const WriteAction& writeAction) {
  if (filePath.empty() || tempFilePath.empty() || !storage) return;
  Engine::BinaryWriter writer;
  if (writeAction) writeAction(writer);
  Engine::Bytes content = Engine::Encryption::EncryptFile(writer.Data(), storage->password, storage->fcTag);
  FileStorage::ReplaceAtomically(filePath, tempFilePath, content, durableWrites);
}

void StoredScriptableObject::ReportFailedLoad(const std::exception& failure, bool deleteFile) {
  bool deleted = deleteFile && FileStorage::Remove(filePath);
  std::string description = Engine::TypeName(typeid(failure)) + ": " + failure.what();
  Engine::Log::Warning("An error occured while decrypting the saved file for: " + Name() + "." +
                       (deleted ? " File is deleted." : "") + fmt::format("\nError: {0}", description));
}

}  // namespace Vessik::Core
