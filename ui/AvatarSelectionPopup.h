#pragma once
// The avatar and name popup of the player profile. When it starts it makes
// one cell per avatar of the catalogue under `content` (a copy of
// `selectionPlayerAvatar` named after the avatar, showing its picture, whose
// first child is the selection marker), then shows the chosen avatar big,
// the player's name in the field and the marker on the chosen cell only.
// The list scrolls only once the popup has finished opening.
// Choosing a cell or ending the name's edit saves it at once, and marks the
// profile as chosen, so a later load keeps the name. The name is kept
// exactly as typed.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "social/PlayerAvatar.h"
#include "social/PlayerProfile.h"
#include "ui/PopupController.h"

namespace Vessik::UI {

class AvatarSelectionPopup : public Engine::Component {
 public:
  void OnWake() override;
  void OnStart() override;

  // Shows `avatar` big; saves nothing.
  void SelectAvatar(const PlayerData::PlayerAvatar& avatar);
  // A cell was chosen: the profile's avatar, saved.
  void SelectAvatar(int index);
  void ReadStringInput(const std::string& typed);
  void ActivateScroll();

  Engine::ObjectRef<Engine::Widgets::Image> playerAvatarImage;
  Engine::ObjectRef<Engine::Widgets::RectTransform> content;  // receives the cells
  Engine::ObjectRef<Engine::Widgets::ScrollRect> avatarSelectionScrollRect;
  Engine::ObjectRef<PlayerData::PlayerProfile> playerProfile;
  Engine::ObjectRef<Engine::Widgets::InputField> usernameField;
  Engine::ObjectRef<Engine::SceneObject> selectionPlayerAvatar;  // the cell template, kept inactive
  std::string _username;
  std::vector<Engine::ObjectRef<Engine::SceneObject>> spawnedSprites;  // the cells, in avatar order
  Engine::ObjectRef<PopupController> popupController;  // its own, taken when it wakes

 private:
  void MakeCells();
  // Shows the marker of the cells for which `marked` holds, hides the others'.
  void Mark(const std::function<bool(std::size_t)>& marked);

  Engine::Connection shownHeard;
};

}  // namespace Vessik::UI
