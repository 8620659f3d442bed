#pragma once
// The invite-friends button with its prize text and the share manager bound
// to it, built under `parent`.
#include "scenes/Interface.h"

namespace Vessik::Scenes {

void AddInviteButton(Interface& ui, Interface::RectTransform& parent);

}  // namespace Vessik::Scenes
