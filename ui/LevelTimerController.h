#pragma once
// The head-up display's countdown: minutes and seconds of the count ("01:15"
// for 75), shown with its background and second label only when the level
// is not 1. It shows the count when it starts and at every change.
#include <cstdint>

#include "level/LevelProgress.h"
#include "level/LevelTimeManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Vessik::UI {

class LevelTimerController : public Engine::Component {
 public:
  void OnStart() override;
  void OnDestroyed() override;

  void OnLevelTimeManagerChanged(std::int32_t time);

  Engine::ObjectRef<Levels::LevelProgress> levelProgress;
  Engine::ObjectRef<Engine::Widgets::Image> background;  // behind the time
  Engine::ObjectRef<Engine::Widgets::Text> timeText;     // optional second label

 private:
  Engine::ObjectRef<Levels::LevelTimeManager> _levelTimeManager;
  Engine::ObjectRef<Engine::Widgets::Text> _text;  // its own label
  Engine::Connection timeChanged;
};

}  // namespace Vessik::UI
