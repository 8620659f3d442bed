#pragma once
// The shop's connectivity gate, run when its shop opens: each time the shop
// popup (openedBy) starts opening, each time the menu's strip (pageStrip)
// turns to the shop page, else each time the gate's object is enabled. Until the content shows, a waiting panel stands while
// the connectivity check runs; a positive answer initialises purchasing
// when it has not come up, shows the shop content and switches the gate
// off. A negative one leaves the content hidden. The panel goes either way.
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "ui/PageScroller.h"
#include "ui/PopupController.h"

namespace Vessik::Economy {

class ShopInternetController : public Engine::Component {
 public:
  void OnWake() override;
  void OnEnabled() override;

  void RefreshShopCards();

  Engine::ObjectRef<Engine::SceneObject> shopContent;  // hidden until connected
  Engine::ObjectRef<Engine::SceneObject> WaitPanel;    // template of the waiting panel, resting switched off
  Engine::ObjectRef<UI::PopupController> openedBy;     // optional: the shop popup whose opening runs the gate
  Engine::ObjectRef<UI::PageScroller> pageStrip;       // optional: the menu's strip, whose turn to shopPage runs it
  int shopPage = 0;                                    // the shop's page of pageStrip

 private:
  void Answer(bool connected);

  Engine::ObjectRef<Engine::SceneObject> _waitPanel;  // the one standing
  Engine::Connection popupOpening;
  Engine::Connection pageTurns;
};

}  // namespace Vessik::Economy
