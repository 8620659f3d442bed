/*
 * Carries two numbers between input fields and the shared variables. A button call parses the
 * field and stores the value; the event this raises then rewrites the field, so "007" turns into
 * "7". Refused text stays as typed.
 */
#include "level/TestCustomGameVariableManager.h"

#include <charconv>
#include <optional>
#include <string>

namespace Vessik::Levels {

namespace {
// The whole text must be consumed: "12" gives 12, while "12s", "+5", an empty text and
// "2147483648" (out of range) give nothing.
std::optional<std::int32_t> Parsed(const Engine::ObjectRef<Engine::Widgets::InputField>& field) {
  if (!field) return std::nullopt;
  const std::string& text = field->text();
  std::int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}
}  // namespace

void TestCustomGameVariableManager::OnStart() {
  if (!gameVariables) return;
  timeChanges = gameVariables->TimeChanged.Subscribe(*this, [this] { SetTimeText(); });
  toyCountChanges = gameVariables->ToyCountChanged.Subscribe(*this, [this] { SetToyCountText(); });
  // Events report later changes only, so the starting values are written here.
  SetTimeText();
  SetToyCountText();
}

void TestCustomGameVariableManager::SetTime() {
  if (auto value = Parsed(timeText); value && gameVariables) gameVariables->SetTime(*value);
}

void TestCustomGameVariableManager::SetToyCount() {
  if (auto value = Parsed(toyCountText); value && gameVariables) gameVariables->SetToyCount(*value);
}

void TestCustomGameVariableManager::SetTimeText() {
  if (timeText && gameVariables) timeText->SetText(std::to_string(gameVariables->Time()));
}

void TestCustomGameVariableManager::SetToyCountText() {
  if (toyCountText && gameVariables) toyCountText->SetText(std::to_string(gameVariables->ToyCount()));
}

}  // namespace Vessik::Levels
