#pragma once
// What a sandbox service shows in a windowed run where a real service would
// draw over the game (an ad playing, a store's payment sheet, a review
// dialog): a full-screen panel with a title, lines of text and a row of
// buttons, above every canvas of the game. Its backdrop takes every touch
// while it shows, so nothing of the game under it is touched. It lives in
// the kept scene, so scene loads leave it standing; each Show builds it
// afresh and Hide takes it away (gone at the end of the frame, unseen at
// once). A button's action runs on its click; it may Show or Hide the panel.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Text.h"

namespace Vessik::Engine {
class Game;
}

namespace Vessik::Engine::Services {

class SandboxPanel : public Object {
 public:
  struct Choice {
    std::string label;
    std::function<void()> action;
  };
  static constexpr const char* RootName = "SandboxPanel";
  static constexpr int SortingOrder = 30000;  // above every popup

  explicit SandboxPanel(Game& game) : game(game) {}
  ~SandboxPanel() override;
  SandboxPanel(const SandboxPanel&) = delete;
  SandboxPanel& operator=(const SandboxPanel&) = delete;

  // Button objects are named "SandboxPanel" + the label without its spaces.
  void Show(const std::string& title, const std::vector<std::string>& lines, std::vector<Choice> choices);
  void SetLines(const std::vector<std::string>& lines);
  void Hide();
  bool IsShown() const { return root.Get() != nullptr; }

 private:
  Game& game;
  ObjectRef<SceneObject> root;
  ObjectRef<Widgets::Text> body;
  std::vector<Choice> shownChoices;
};

}  // namespace Vessik::Engine::Services
