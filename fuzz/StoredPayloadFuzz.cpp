// The payload of every stored asset (the saved board, the level progress,
// the player's data, ...), inside a sound container, read as at start-up.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include "FuzzGame.h"
#include "foundation/StorageSettings.h"
#include "foundation/StoredScriptableObject.h"
#include "platform/crypto/Encryption.h"

using namespace Vessik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& assets = Fuzz::SharedGame().Assets();
  static const auto stored = assets.FindAll<Core::StoredScriptableObject>();
  static const auto& settings = assets.Get<Core::StorageSettings>(Core::StorageSettings::AssetName);
  auto [index, payload] = Fuzz::Choose(data, size, stored.size());
  Core::StoredScriptableObject& asset = *stored[index];
  Fuzz::WriteFile(asset.FilePath(), Engine::Encryption::EncryptFile(payload, settings.password, settings.fcTag));
  try {
    asset.OnEnabled();
  } catch (const std::exception&) {
    // A payload shorter than its reader expects: the engine reports it and goes on.
  }
  return 0;
}
