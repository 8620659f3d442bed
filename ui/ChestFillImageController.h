#pragma once
// A chest's progress bar in the menu: its fill, its "amount/target" text,
// and its open button shown exactly while the chest is full. Refreshed when
// it starts and at every change of the chest's amount or target while it is
// enabled. A target of 0 or less is damaged: a warning names the chest, and
// the open button stays hidden.
#include "economy/Chest.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ChestOpener.h"

namespace Vessik::UI {

class ChestFillImageController : public Engine::Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnStart() override;

  Engine::ObjectRef<Economy::Chest> chest;
  Engine::ObjectRef<Engine::Widgets::Image> mask;  // its fill shows the progress
  Engine::ObjectRef<Engine::Widgets::Text> text;
  Engine::ObjectRef<ChestOpener> chestOpener;

 private:
  void Refresh();

  Engine::Connection amountChanged;  // while enabled
  Engine::Connection targetChanged;  // while enabled
};

}  // namespace Vessik::UI
