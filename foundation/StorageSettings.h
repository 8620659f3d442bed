#pragma once
// The keys of the stored files, authored as the asset "StorageSettings"
// (assets/common/foundation/StorageSettings.json), one pair for every build: the
// password (50 printable ASCII characters) keys the file names and bodies,
// the check tag is written inside every container. Files are readable only
// by a build with the same pair, so the values never change once shipped.
// Every stored asset finds this asset by its name when it is enabled.
#include <cstdint>
#include <string>

#include "platform/engine/DataAsset.h"

namespace Vessik::Core {

class StorageSettings : public Engine::DataAsset {
 public:
  static constexpr const char* AssetName = "StorageSettings";

  void ReadFields(Engine::AssetFields& fields) override;

  std::string password;    // UTF-8 bytes key PBKDF2 and the name cipher
  std::uint64_t fcTag = 0;  // check constant inside every container
};

}  // namespace Vessik::Core
