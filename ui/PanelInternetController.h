#pragma once
// The no-connection panels of the shop and leaderboard pages. When it starts,
// and when connectivity is reported, the content panels show and the
// no-connection ones hide; with a level progress (the leaderboard page) the
// board shows from level 4 on and its lock below. Without connectivity the
// no-connection panels show and the content, the board and its lock hide.
#include <vector>

#include "level/LevelProgress.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"

namespace Vessik::UI {

class PanelInternetController : public Engine::Component {
 public:
  static constexpr int LeaderboardLevel = 4;

  void OnStart() override;

  void CheckInternetForActivation();

  std::vector<Engine::ObjectRef<Engine::SceneObject>> NoInternetPanel;
  std::vector<Engine::ObjectRef<Engine::SceneObject>> ActivePaanel;
  Engine::ObjectRef<Engine::SceneObject> leaderboardNomel;   // the board
  Engine::ObjectRef<Engine::SceneObject> leaderboardLocked;  // its lock
  Engine::ObjectRef<Levels::LevelProgress> levelProgress;    // optional

 private:
  void ShowConnected(bool connected);
  void ShowBoardByLevel();
};

}  // namespace Vessik::UI
