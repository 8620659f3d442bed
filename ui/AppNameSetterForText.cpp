/*
 * Fills the label once, on waking; an object without a text widget is left as it is, with no
 * warning.
 */
#include "ui/AppNameSetterForText.h"

#include "platform/engine/SceneObject.h"
#include "platform/services/AppInfoService.h"
#include "platform/ui/Text.h"

namespace Vessik::UI {

void AppNameSetterForText::OnWake() {
  if (auto* text = Owner().Get<Engine::Widgets::Text>()) text->text = Engine::Services::AppInfoService::Current().DisplayName();
}

}  // namespace Vessik::UI
