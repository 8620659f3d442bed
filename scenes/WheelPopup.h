#pragma once
// The prize wheel's popup, made in the popups scene, and the home-page
// button of the main menu that opens it.
#include "scenes/Interface.h"
#include "ui/PopupManager.h"

namespace Vessik::Scenes {

void BuildWheelPopup(Interface& ui, UI::PopupManager& manager);
void AddWheelButton(Interface& ui, Interface::RectTransform& homeCanvas);

}  // namespace Vessik::Scenes
