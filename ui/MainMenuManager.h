#pragma once
// The main menu's entry points, bound to its buttons. Starting the menu sets
// the time scale to 1.
// - PlayTavolinProgressive: a saved unfinished level resumes at once (no
//   life, no boosters, "click_play_button"); otherwise, with a life to play,
//   the booster popup opens at 99 (its own play button takes the life and
//   loads the game; its negative action hides it); out of lives, the lives
//   manager has opened the out-of-lives popup.
// - ShowSettings: the settings popup at 99; the settings button stays
//   locked until the popup reports back; sends "click_settings_button".
// - ChangeAvatar: the avatar popup at 99; once it closes, the leaderboard's
//   player cards and the profile widget show the choice.
#include "economy/PowerUp.h"
#include "foundation/SaveDataLogger.h"
#include "foundation/Settings.h"
#include "foundation/UserData.h"
#include "level/LevelProgress.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "social/UserLeaderboardManager.h"
#include "ui/ButtonWithJumpAnimation.h"
#include "ui/PlayerAvatarAmountTextController.h"
#include "ui/Popup.h"

namespace Vessik::UI {

class MainMenuManager : public Engine::Component {
 public:
  void OnStart() override;

  void PlayTavolinProgressive();
  void ShowSettings();
  void ChangeAvatar();

  Engine::ObjectRef<Core::SaveDataLogger> saveDataLogger;  // the saved-level flag
  Engine::ObjectRef<Popup> powerUpChoicePopup;             // key: booster popup before play
  Engine::ObjectRef<Popup> settingsPopup;                  // key
  Engine::ObjectRef<Popup> avatarSelectionPopup;           // key
  Engine::ObjectRef<Popup> shopPopup;                      // key; held
  Engine::ObjectRef<ButtonWithJumpAnimation> settingsPopupButtonWithJumpAnimation;
  Engine::ObjectRef<Economy::PowerUp> ExtraTime;   // the extra-time booster
  Engine::ObjectRef<Economy::PowerUp> AutoMatcher;  // the magnet booster
  Engine::ObjectRef<Core::Settings> settings;                // held
  Engine::ObjectRef<Levels::LevelProgress> levelProgress;    // held
  Engine::ObjectRef<Core::UserData> userData;                // held
  Engine::ObjectRef<LeaderBoard::UserLeaderboardManager> worldUserLeaderboardManager;    // optional
  Engine::ObjectRef<LeaderBoard::UserLeaderboardManager> countryUserLeaderboardManager;  // optional
  Engine::ObjectRef<PlayerAvatarAmountTextController> playerAvatarAmountTextController;  // optional

 private:
  void PlayDataLoad();
  void SetSettingsButtonInteractable(bool interactable);
};

}  // namespace Vessik::UI
