#pragma once
// The level-info header's line: "<explanationText> <level>" ("Level 7"), or
// the bare level without an explanation. Written once, when it starts.
#include <string>

#include "level/LevelProgress.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Text.h"

namespace Vessik::UI {

class ProgressiveGameInfoTextController : public Engine::Component {
 public:
  void OnWake() override;
  void OnStart() override;

  Engine::ObjectRef<Levels::LevelProgress> levelProgress;
  std::string explanationText;

 private:
  Engine::ObjectRef<Engine::Widgets::Text> _text;
};

}  // namespace Vessik::UI
