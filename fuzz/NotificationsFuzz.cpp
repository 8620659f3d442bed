// The notification schedule of the data folder, read and then changed.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "FuzzGame.h"
#include "platform/engine/Clock.h"
#include "platform/services/SandboxNotifications.h"

using namespace Vessik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& game = Fuzz::SharedGame();
  auto file = game.Options().dataFolder / Engine::Services::SandboxNotifications::FileName;
  // Removes what an earlier input may have left, so it cannot carry over into this one.
  std::filesystem::remove(game.Options().dataFolder / "notifications.json.damaged");
  Fuzz::WriteFile(file, {data, size});
  // Made anew after the write, so no state held by the previous input's service object is reused.
  Engine::Services::SandboxNotifications service(game);
  service.Scheduled();
  service.Displayed();
  // Changes come after the reads, so they work on whatever schedule the input produced.
  service.Schedule({"id_notif", "title", "text", Engine::Clock::Now().AddSeconds(60), "icon_0", true, true});
  service.CancelAllDisplayedNotifications();
  return 0;
}
