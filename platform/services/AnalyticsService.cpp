/*
 * Asks the current game's modules on each call; the sandbox is installed under the base type, so
 * the next lookup finds it.
 */
#include "platform/services/AnalyticsService.h"

#include <memory>

#include "platform/engine/Game.h"
#include "platform/services/SandboxAnalytics.h"

namespace Vessik::Engine::Services {

AnalyticsService& AnalyticsService::Current() {
  Game& game = Game::Current();
  if (auto* installed = game.FindModule<AnalyticsService>()) return *installed;
  return game.InstallModule<AnalyticsService>(std::make_unique<SandboxAnalytics>(game));
}

std::string_view ToString(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start: return "OnStart";
    case ProgressionStatus::Complete: return "Complete";
    case ProgressionStatus::Fail: return "Fail";
  }
  // Reached only by a value that is none of the named statuses.
  return "";
}

}  // namespace Vessik::Engine::Services
