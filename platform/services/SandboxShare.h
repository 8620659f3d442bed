#pragma once
// The share service of desktop and headless runs. Every share is appended as
// one JSON line ({"time", "event": "share", "subject", "text", "link"}) to
// "share.jsonl" in the data folder (none without a data folder); a windowed
// run also draws the share sheet as a sandbox panel, with what would be
// shared and a close button.
#include <filesystem>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/services/SandboxPanel.h"
#include "platform/services/ShareService.h"

namespace Vessik::Engine {
class Game;
}

namespace Vessik::Engine::Services {

class SandboxShare : public ShareService, public Object {
 public:
  static constexpr const char* FileName = "share.jsonl";
  static constexpr const char* PanelTitle = "Sandbox share sheet";

  explicit SandboxShare(Game& game);
  // Makes a sandbox the share service of `game` (before anything asks for one).
  static SandboxShare& Install(Game& game);

  void Share(const ShareContent& content) override;

  // Every share, in order.
  const std::vector<ShareContent>& Shared() const { return shared; }
  const SandboxPanel& Panel() const { return panel; }

 private:
  bool windowed;
  std::filesystem::path path;  // empty: nothing is recorded
  std::vector<ShareContent> shared;
  SandboxPanel panel;
};

}  // namespace Vessik::Engine::Services
