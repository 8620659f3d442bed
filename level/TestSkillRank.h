#pragma once
// Shows the skill rank, the rank of the last level-time lookup and the
// failure counter, when it starts and at every change of the rank.
#include "level/SkillRank.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Text.h"

namespace Vessik::Levels {

class TestSkillRank : public Engine::Component {
 public:
  void OnStart() override;
  void OnEnabled() override;
  void OnDisabled() override;

  void Refresh();

  Engine::ObjectRef<Engine::Widgets::Text> info;
  Engine::ObjectRef<SkillRank> skillRank;

 private:
  Engine::Connection changes;
};

}  // namespace Vessik::Levels
