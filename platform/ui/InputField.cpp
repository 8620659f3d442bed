/*
 * Keeps the text as UTF-8 bytes but counts, cuts and deletes by whole code points. Every change to
 * the text ends in Show, which copies it to the label. Typing and deleting need focus, while
 * SetText works without it.
 */
#include "platform/ui/InputField.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/CanvasGroup.h"

namespace Vessik::Engine::Widgets {

namespace {
bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

std::size_t CountCharacters(std::string_view text) {
  std::size_t count = 0;
  for (char byte : text) count += IsContinuation(byte) ? 0 : 1;
  return count;
}

// The first `limit` characters of `text`.
std::string_view Cut(std::string_view text, std::size_t limit) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsContinuation(text[i])) continue;
    // Stops at the lead byte of the first character too many, so none is split: "aéb" with limit 2
    // is cut at byte 3, after both bytes of "é".
    if (count++ == limit) return text.substr(0, i);
  }
  return text;
}
}  // namespace

void InputField::OnStart() { Show(); }

void InputField::OnDisabled() { Unfocus(); }

void InputField::OnClick(PointerEvent& eventData) {
  if (eventData.button == 0) Focus();
}

void InputField::SetText(std::string text) {
  value = maxCharacters > 0 ? std::string(Cut(text, maxCharacters)) : std::move(text);
  Show();
}

void InputField::Focus() {
  if (!interactable || !IsEnabledAndActive() || !CanvasGroup::AllowsInteraction(Owner())) return;
  focused = true;
  TextEntry::Current().Take(*this);
}

void InputField::Unfocus() {
  if (!focused) return;
  // Cleared before the calls below, so an Unfocus made from within them returns at once and
  // editEnded is raised once per edit.
  focused = false;
  TextEntry::Release(*this);
  editEnded.Invoke(value);
}

void InputField::AppendText(std::string_view typed) {
  if (!focused) return;
  if (maxCharacters > 0) {
    // With a limit of 5 and 3 characters present, 2 more fit. The min keeps the unsigned
    // subtraction from wrapping when the text is already longer than the limit.
    std::size_t room = static_cast<std::size_t>(maxCharacters) - std::min<std::size_t>(CountCharacters(value), maxCharacters);
    typed = Cut(typed, room);
  }
  value += typed;
  Show();
}

void InputField::DeleteLastCharacter() {
  if (!focused || value.empty()) return;
  // Steps back from the last byte to its lead byte, so a multi-byte character goes as a whole.
  std::size_t at = value.size() - 1;
  while (at > 0 && IsContinuation(value[at])) --at;
  value.erase(at);
  Show();
}

void InputField::Show() {
  if (label) label->text = value;
}

}  // namespace Vessik::Engine::Widgets
