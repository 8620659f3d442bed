#pragma once
// The price on the life popup's buy button, written when it starts.
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Text.h"
#include "ui/LifeMenu.h"

namespace Vessik::UI {

class LifePopupGetFullLivesButtonTextController : public Engine::Component {
 public:
  // Takes its own text.
  void OnWake() override;
  void OnStart() override;

  Engine::ObjectRef<LifeMenu> lifeMenu;  // holds the price

 private:
  Engine::ObjectRef<Engine::Widgets::Text> _text;  // its own
};

}  // namespace Vessik::UI
