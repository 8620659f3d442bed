/*
 * Looks the asset up at every question, so one that appears later is used; the fallback is a
 * member because a reference to it is returned.
 */
#include "platform/services/SandboxAppInfo.h"

#include "platform/engine/Game.h"
#include "platform/engine/Log.h"

namespace Vessik::Engine::Services {

const AppInfo& SandboxAppInfo::Authored() const {
  if (auto* authored = game.Assets().Find<AppInfo>(AppInfo::AssetName)) return *authored;
  if (!reportedMissing) Log::Error("No {} asset: the application's name and version are empty", AppInfo::AssetName);
  reportedMissing = true;
  return missing;
}

}  // namespace Vessik::Engine::Services
