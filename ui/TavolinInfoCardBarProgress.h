#pragma once
// The level-info bar of the rack editions: its image fills by the level's
// place in its hundred (level 1 shows 0.01, level 250 half, level 100 none).
#include "level/LevelProgress.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Vessik::UI {

class TavolinInfoCardBarProgress : public Engine::Component {
 public:
  void OnStart() override;

  float GetInfoCardBarValue() const;

  Engine::ObjectRef<Levels::LevelProgress> levelProgress;
};

}  // namespace Vessik::UI
