#pragma once
// The time to the next life beside the add-life button: "FULL" at full
// lives, else minutes and seconds ("12:34"); refreshed when it starts and at
// every change of the seconds to the next life.
#include <cstdint>

#include "economy/LifeManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Text.h"

namespace Vessik::UI {

class LifeAddRemainingTimeTextController : public Engine::Component {
 public:
  // Takes its own text.
  void OnWake() override;
  // Finds the lives manager; without one the text stays as authored.
  void OnStart() override;

 private:
  void Refresh(std::int32_t secondsLeft);

  Engine::ObjectRef<Economy::LifeManager> lifeManager;  // found when it starts
  Engine::ObjectRef<Engine::Widgets::Text> _text;       // its own
  Engine::Connection remainingTimeChanged;              // until it is destroyed
};

}  // namespace Vessik::UI
