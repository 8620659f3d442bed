/*
 * Copies the menu's price into the label once, as a bare number such as "125", so the cost must be
 * set before then.
 */
#include "ui/LifePopupGetFullLivesButtonTextController.h"

#include <string>

#include "platform/engine/SceneObject.h"

namespace Vessik::UI {

void LifePopupGetFullLivesButtonTextController::OnWake() { _text = Owner().Get<Engine::Widgets::Text>(); }

void LifePopupGetFullLivesButtonTextController::OnStart() {
  if (_text && lifeMenu) _text->text = std::to_string(lifeMenu->FullLivesCost());
}

}  // namespace Vessik::UI
