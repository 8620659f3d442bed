#pragma once
// "Level 7": the level the player plays next, kept in step while enabled.
#include "level/LevelProgress.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Text.h"

namespace Vessik::UI {

class LevelTextController : public Engine::Component {
 public:
  void OnWake() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnStart() override;

  void OnCurrentLevelChanged();

  Engine::ObjectRef<Levels::LevelProgress> levelProgress;

 private:
  Engine::ObjectRef<Engine::Widgets::Text> _text;
  Engine::Connection levelChanged;
};

}  // namespace Vessik::UI
