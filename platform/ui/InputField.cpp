#include "platform/ui/InputField.h"

#include "platform/engine/GameObject.h"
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
    if (count++ == limit) return text.substr(0, i);
  }
  return text;
}
}  // namespace

void InputField::Start() { Show(); }

void InputField::OnDisable() { DeactivateInputField(); }

void InputField::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button == 0) ActivateInputField();
}

void InputField::SetText(std::string text) {
  value = characterLimit > 0 ? std::string(Cut(text, characterLimit)) : std::move(text);
  Show();
}

void InputField::ActivateInputField() {
  if (interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject())) focused = true;
}

void InputField::DeactivateInputField() {
  if (!focused) return;
  focused = false;
  onEndEdit.Invoke(value);
}

void InputField::AppendText(std::string_view typed) {
  if (!focused) return;
  if (characterLimit > 0) {
    std::size_t room = static_cast<std::size_t>(characterLimit) - std::min<std::size_t>(CountCharacters(value), characterLimit);
    typed = Cut(typed, room);
  }
  value += typed;
  Show();
}

void InputField::DeleteLastCharacter() {
  if (!focused || value.empty()) return;
  std::size_t at = value.size() - 1;
  while (at > 0 && IsContinuation(value[at])) --at;
  value.erase(at);
  Show();
}

void InputField::Show() {
  if (textComponent) textComponent->text = value;
}

}  // namespace Vessik::Engine::Widgets
