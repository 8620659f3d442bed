#pragma once
// The app-info service of desktop and headless runs: it answers from the
// authored AppInfo asset, read when asked; without it, with empty texts and
// an error at the first question.
#include "platform/services/AppInfo.h"
#include "platform/services/AppInfoService.h"

namespace Vessik::Engine {
class Game;
}

namespace Vessik::Engine::Services {

class SandboxAppInfo : public AppInfoService {
 public:
  explicit SandboxAppInfo(Game& game) : game(game) {}

  std::string DisplayName() const override { return Authored().displayName; }
  std::string Identifier() const override { return Authored().identifier; }
  std::string Version() const override { return Authored().version; }

 private:
  const AppInfo& Authored() const;

  Game& game;
  AppInfo missing;
  mutable bool reportedMissing = false;
};

}  // namespace Vessik::Engine::Services
