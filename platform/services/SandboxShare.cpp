/*
 * Stands in for a share sheet by remembering, recording and, in a windowed run, displaying what
 * was shared.
 */
#include "platform/services/SandboxShare.h"

#include "platform/engine/Game.h"
#include "platform/services/JsonLines.h"

namespace Vessik::Engine::Services {

SandboxShare::SandboxShare(Game& game) : windowed(!game.Options().headless), panel(game) {
  if (!game.Options().dataFolder.empty()) path = game.Options().dataFolder / FileName;
}

SandboxShare& SandboxShare::Install(Game& game) {
  auto& installed = game.InstallModule<ShareService>(std::make_unique<SandboxShare>(game));
  return static_cast<SandboxShare&>(installed);
}

void SandboxShare::Share(const ShareContent& content) {
  // Kept in memory whether or not there is a file or a window, so Shared is complete in headless
  // runs too.
  shared.push_back(content);
  if (!path.empty()) {
    RecordJsonLine(path, {{"event", "share"}, {"subject", content.subject}, {"text", content.text}, {"link", content.link}},
                   "A share line");
  }
  if (windowed) {
    // A second share while the panel is open replaces it, since Show hides the old one first.
    panel.Show(PanelTitle, {"Subject: " + content.subject, content.text, "Link: " + content.link},
               {{"Close", [this] { panel.Hide(); }}});
  }
}

}  // namespace Vessik::Engine::Services
