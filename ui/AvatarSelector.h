#pragma once
// On each avatar cell of the avatar popup: a click chooses the cell's avatar.
// It takes the press itself, so that the click is the cell's and not the
// list's that scrolls it (the list still hears the press).
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/input/PointerEvents.h"

namespace Vessik::UI {

class AvatarSelectionPopup;

class AvatarSelector : public Engine::Component, public Engine::PointerDownHandler, public Engine::ClickHandler {
 public:
  void OnPointerDown(Engine::PointerEvent&) override {}
  void OnClick(Engine::PointerEvent& eventData) override;

  Engine::ObjectRef<AvatarSelectionPopup> avatarSelection;
  int index = 0;  // the avatar's position in the catalogue
};

}  // namespace Vessik::UI
