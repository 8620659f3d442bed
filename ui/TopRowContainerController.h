#pragma once
// The main menu's top row follows the page strip: the lives side on the
// shop and home pages, the profile side on the leaderboard page. The first
// visit to the leaderboard from level 4 on, before the player has chosen an
// avatar, opens the avatar popup, once.
#include "level/LevelProgress.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Canvas.h"
#include "social/PlayerProfile.h"
#include "ui/MainMenuManager.h"

namespace Vessik::UI {

class PageScroller;

class TopRowContainerController : public Engine::Component {
 public:
  void OnStart() override;

  // Handler of the strip's OnPageChanged.
  void ChangedCanvasEnable();

  Engine::ObjectRef<PageScroller> pageScroller;
  Engine::ObjectRef<Engine::Widgets::Canvas> lifeCanvas;    // shown on pages 0 and 1
  Engine::ObjectRef<Engine::Widgets::Canvas> avatarCanvas;  // shown on page 2
  Engine::ObjectRef<PlayerData::PlayerProfile> playerProfile;
  Engine::ObjectRef<MainMenuManager> mainMenuManager;
  Engine::ObjectRef<Levels::LevelProgress> levelProgress;

 private:
  Engine::Connection pageChanged;
};

}  // namespace Vessik::UI
