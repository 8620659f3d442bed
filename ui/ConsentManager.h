#pragma once
// The privacy-consent question: Init asks it through the consent popup, at
// 99, only while the player has not answered (-1); agreeing stores 1,
// refusing 0, and either closes the popup. Nothing in the game calls Init
// yet; a start-up step may.
#include "foundation/Singleton.h"
#include "foundation/UserData.h"
#include "platform/engine/ObjectRef.h"
#include "ui/Popup.h"

namespace Vessik::UI {

class ConsentManager : public Core::Singleton<ConsentManager> {
 public:
  void Init();

  Engine::ObjectRef<Core::UserData> userData;
  Engine::ObjectRef<Popup> consentPopup;  // key
};

}  // namespace Vessik::UI
