#pragma once
// The lives area of the menu's top row during an unlimited-lives period:
// the unlimited heart and its countdown stand in for the time to the next
// life and the add-life button.
// - When it starts, and whenever the period changes while it is enabled,
//   the unlimited look goes on and a countdown starts: its first tick comes
//   the next frame, then one every second of real time (it runs while the
//   game is paused). A tick writes the time left ("01:00:00" from an hour
//   on, else "59:59"); the first tick that finds no period running puts the
//   standard look back and stops.
#include "economy/UnlimitedLives.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Text.h"

namespace Vessik::UI {

class UnlimitedLivesAreaController : public Engine::Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnStart() override;

  void TriggerCountDown();
  void CountDown();
  void ActivateUnlimitedLivesObjects();
  void DeactivateUnlimitedLivesObjects();
  // A test action: shortens the running period so that 10 s remain.
  void MinimizeUnlimitedLivesTime();

  Engine::ObjectRef<Economy::UnlimitedLives> unlimitedLives;
  Engine::ObjectRef<Engine::Widgets::Text> unlimitedTimeCounter;  // the period's time left
  Engine::ObjectRef<Engine::Widgets::Text> standardCounter;       // the time to the next life
  Engine::ObjectRef<Engine::SceneObject> unlimitedLifeObject;     // the unlimited heart
  Engine::ObjectRef<Engine::SceneObject> addLifeButton;

 private:
  Engine::Connection periodChanged;  // while enabled
  Engine::TaskId countdown = 0;      // the repeating tick
};

}  // namespace Vessik::UI
