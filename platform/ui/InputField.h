#pragma once
// A one-line text entry. A click focuses it while it is interactable; typed
// text goes in while it is focused; ending the edit (deactivating, a submit,
// or the field being disabled) raises editEnded with the text. `label`
// shows the text. While focused it holds the keyboard (TextEntry), so a
// window's typing reaches it.
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/input/PointerEvents.h"
#include "platform/input/TextEntry.h"
#include "platform/ui/SceneEvent.h"
#include "platform/ui/Text.h"

namespace Vessik::Engine::Widgets {

class InputField : public Component, public ClickHandler, public TextReceiver {
 public:
  void OnStart() override;
  void OnDisabled() override;
  void OnClick(PointerEvent& eventData) override;

  const std::string& text() const { return value; }
  // Sets the text without an end of edit; cut to the character limit.
  void SetText(std::string text);
  bool IsFocused() const { return focused; }
  void Focus();
  void Unfocus() override;
  // Typing while focused: adds `typed` (UTF-8) within the character limit, or removes the last character.
  void AppendText(std::string_view typed) override;
  void DeleteLastCharacter() override;

  bool interactable = true;
  int maxCharacters = 0;  // characters; 0: no limit
  ObjectRef<Text> label;
  SceneEvent<std::string> editEnded;

 private:
  void Show();

  std::string value;
  bool focused = false;
};

}  // namespace Vessik::Engine::Widgets
