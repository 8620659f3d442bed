#pragma once
// Where a window's typing goes: the text receiver that took the keyboard
// last (a focused text field), until it lets go or is destroyed. Typed
// characters (UTF-8), an erase and a submit reach it; with none holding the
// keyboard they go nowhere. A module of the running game, made on first use.
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Vessik::Engine {

class TextReceiver {
 public:
  virtual ~TextReceiver() = default;
  virtual void AppendText(std::string_view typed) = 0;
  virtual void DeleteLastCharacter() = 0;
  virtual void Unfocus() = 0;  // the submit
};

class TextEntry {
 public:
  static TextEntry& Current();

  // `receiver` is a component that is a TextReceiver.
  void Take(Component& receiver);
  // Only the holder lets go; another's release changes nothing. Safe
  // while the game ends.
  static void Release(const Component& receiver);

  void Type(std::string_view typed);
  void Erase();
  void Submit();

 private:
  TextReceiver* Holder() const;

  ObjectRef<Component> holder;
};

}  // namespace Vessik::Engine
