/*
 * Switches the two canvases by the strip's current page, inside the page-change handler; start
 * only subscribes it.
 */
#include "ui/TopRowContainerController.h"

#include "platform/engine/Log.h"
#include "ui/PageScroller.h"

namespace Vessik::UI {

namespace {
constexpr int LeaderboardPage = 2;
constexpr int LastLevelWithoutAvatarPopup = 3;
}  // namespace

void TopRowContainerController::OnStart() {
  if (!pageScroller) {
    Engine::Log::Warning("Top row {} has no page strip to follow", Name());
    return;
  }
  pageChanged = pageScroller->OnPageChanged.Subscribe(*this, [this] { ChangedCanvasEnable(); });
}

void TopRowContainerController::ChangedCanvasEnable() {
  if (!pageScroller) return;
  const bool leaderboard = pageScroller->CurrentIndex() == LeaderboardPage;
  if (lifeCanvas) lifeCanvas->SetEnabled(!leaderboard);
  if (avatarCanvas) avatarCanvas->SetEnabled(leaderboard);
  // Both canvases are already set by now, so a missing profile or level costs only the popup.
  if (!leaderboard || !levelProgress || !playerProfile) return;
  if (levelProgress->CurrentLevel() > LastLevelWithoutAvatarPopup && !playerProfile->IsSelectAvatar()) {
    if (mainMenuManager) mainMenuManager->ChangeAvatar();
    // Set as the popup is requested, whether or not the player then picks an avatar, so a later
    // visit skips it.
    playerProfile->SetIsSelectAvatar(true);
  }
}

}  // namespace Vessik::UI
