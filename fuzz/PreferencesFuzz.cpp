// The preference file of the data folder, read and then rewritten.
#include <cstddef>
#include <cstdint>

#include "FuzzGame.h"
#include "platform/storage/PreferenceStore.h"

using namespace Vessik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& game = Fuzz::SharedGame();
  Fuzz::WriteFile(game.Options().dataFolder / Engine::PreferenceStore::FileName, {data, size});
  Engine::PreferenceStore store(game);
  // Each key is read as a number and as text, so a stored value meets a reader of the other type
  // too.
  for (const char* key : {"policy_agree", "leaderboardJson", "", "a"}) {
    store.GetInt(key, 7);
    store.GetString(key, "fallback");
  }
  // Comes last, so the reads above see the input's own value.
  store.SetInt("policy_agree", 1);
  return 0;
}
