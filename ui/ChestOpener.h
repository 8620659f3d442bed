#pragma once
// The open button of a chest bar in the menu, on its own canvas: shown
// exactly while that canvas is enabled. OpenChest opens the chest's popup
// at sorting order 99.
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Canvas.h"
#include "ui/Popup.h"

namespace Vessik::UI {

class ChestOpener : public Engine::Component {
 public:
  // Takes its own canvas.
  void OnWake() override;

  void OpenChest();
  void Show();
  void Hide();
  bool IsShown() const { return _canvas && _canvas->IsEnabled(); }

  Engine::ObjectRef<Popup> chestOpenPopup;  // key

 private:
  Engine::ObjectRef<Engine::Widgets::Canvas> _canvas;  // its own
};

}  // namespace Vessik::UI
