#pragma once
// Shows and edits the test variables: its two fields show the values as
// decimal text and follow their changes; SetTime and SetToyCount (bound to
// buttons) store a field's text when it is a 32-bit integer and ignore it
// otherwise.
#include "level/TestCustomGameVariables.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/InputField.h"

namespace Vessik::Levels {

class TestCustomGameVariableManager : public Engine::Component {
 public:
  void OnStart() override;

  void SetTime();
  void SetToyCount();
  void SetTimeText();
  void SetToyCountText();

  Engine::ObjectRef<TestCustomGameVariables> gameVariables;
  Engine::ObjectRef<Engine::Widgets::InputField> timeText;
  Engine::ObjectRef<Engine::Widgets::InputField> toyCountText;

 private:
  Engine::Connection timeChanges;
  Engine::Connection toyCountChanges;
};

}  // namespace Vessik::Levels
