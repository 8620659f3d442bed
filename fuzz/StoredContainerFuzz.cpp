// The encrypted file of a stored asset, as the data folder may hold it.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include "FuzzGame.h"
#include "foundation/StoredScriptableObject.h"

using namespace Vessik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto stored = Fuzz::SharedGame().Assets().FindAll<Core::StoredScriptableObject>();
  auto [index, content] = Fuzz::Choose(data, size, stored.size());
  Core::StoredScriptableObject& asset = *stored[index];
  Fuzz::WriteFile(asset.FilePath(), content);
  try {
    asset.OnEnabled();  // reads the file again, as at start-up
  } catch (const std::exception&) {
    // A payload shorter than its reader expects: the engine reports it and goes on.
  }
  return 0;
}
