/*
 * Passes typed text, erases and submits on to one component, held by reference in `holder`. Take
 * replaces the previous holder without telling it.
 */
#include "platform/input/TextEntry.h"

#include "platform/engine/Game.h"

namespace Vessik::Engine {

TextEntry& TextEntry::Current() { return Game::Current().Module<TextEntry>(); }

void TextEntry::Take(Component& receiver) { holder = &receiver; }

void TextEntry::Release(const Component& receiver) {
  auto* entry = Game::HasCurrent() ? Game::Current().FindModule<TextEntry>() : nullptr;
  if (entry && entry->holder.Get() == &receiver) entry->holder = nullptr;
}

// A cast of null gives null, so one check in the callers covers both no holder and a holder that
// is no TextReceiver.
TextReceiver* TextEntry::Holder() const { return dynamic_cast<TextReceiver*>(holder.Get()); }

void TextEntry::Type(std::string_view typed) {
  if (auto* receiver = Holder()) receiver->AppendText(typed);
}

void TextEntry::Erase() {
  if (auto* receiver = Holder()) receiver->DeleteLastCharacter();
}

void TextEntry::Submit() {
  if (auto* receiver = Holder()) receiver->Unfocus();
}

}  // namespace Vessik::Engine
