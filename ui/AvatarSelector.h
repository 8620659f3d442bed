#pragma once
// On each avatar cell of the avatar popup: a click chooses the cell's avatar.
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/input/PointerEvents.h"

namespace Vessik::UI {

class AvatarSelectionPopup;

class AvatarSelector : public Engine::Component, public Engine::ClickHandler {
 public:
  void OnClick(Engine::PointerEvent& eventData) override;

  Engine::ObjectRef<AvatarSelectionPopup> avatarSelection;
  int index = 0;  // the avatar's position in the catalogue
};

}  // namespace Vessik::UI
