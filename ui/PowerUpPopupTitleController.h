#pragma once
// The booster popup's title, "Level 7", for the level about to be played.
// It finds its label when enabled, since the popup may be built hidden.
#include "level/LevelProgress.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Text.h"

namespace Vessik::UI {

class PowerUpPopupTitleController : public Engine::Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnStart() override;

  void SetTitle();

  Engine::ObjectRef<Levels::LevelProgress> levelProgress;

 private:
  Engine::ObjectRef<Engine::Widgets::Text> _text;
  Engine::Connection levelChanged;
};

}  // namespace Vessik::UI
