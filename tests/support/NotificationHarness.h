#pragma once
// A sandbox notification service for a test game, with the authored
// message tables and the edition's app info behind the reminders.
#include "platform/engine/Game.h"
#include "platform/services/AppInfo.h"
#include "platform/services/SandboxNotifications.h"
#include "social/NotificationContent.h"
#include "support/AuthoredValues.h"

namespace Vessik::Testing {

inline Engine::Services::SandboxNotifications& InstallNotifications(Engine::Game& game) {
  const std::string& edition = game.Options().edition;
  game.Assets().Add<Engine::Services::AppInfo>(Engine::Services::AppInfo::AssetName, AuthoredValues("AppInfo", edition));
  game.Assets().Add<Notifications::NotificationContent>(Notifications::NotificationContent::AssetName,
                                                        AuthoredValues("NotificationContent", edition));
  return Engine::Services::SandboxNotifications::Install(game);
}

}  // namespace Vessik::Testing
