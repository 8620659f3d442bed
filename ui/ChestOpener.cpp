/*
 * Routes the bar's button to the popup manager and switches the bar through its canvas alone,
 * leaving the object's own active state untouched.
 */
#include "ui/ChestOpener.h"

#include "platform/engine/SceneObject.h"
#include "ui/PopupManager.h"
#include "ui/PopupSortingOrder.h"

namespace Vessik::UI {

void ChestOpener::OnWake() { _canvas = Owner().Get<Engine::Widgets::Canvas>(); }

void ChestOpener::OpenChest() {
  // Without a running popup manager the tap does nothing.
  if (auto* popups = PopupManager::Instance()) popups->Show(chestOpenPopup.Get(), nullptr, nullptr, PopupSortingOrder::Default);
}

void ChestOpener::Show() {
  if (_canvas) _canvas->SetEnabled(true);
}

void ChestOpener::Hide() {
  if (_canvas) _canvas->SetEnabled(false);
}

}  // namespace Vessik::UI
