/*
 * Splits tagged text into runs of one colour and inline sprites. Parse looks for angle brackets
 * and hands plain stretches and tag bodies to a Builder, which holds the stack of open colours and
 * the runs so far. ApplyTag changes the builder only for a valid tag; otherwise Parse keeps the
 * bracket as text and goes on right behind it, so malformed markup stays visible.
 */
#include "platform/ui/RichText.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <utility>

namespace Vessik::Engine::Widgets {

namespace {
// Matches exactly, case included: "Red" finds nothing, and its tag stays in the text.
std::optional<Color> NamedColor(std::string_view name) {
  static constexpr std::pair<std::string_view, Color> names[] = {
      {"black", Color::FromBytes(0, 0, 0)},         {"white", Color::FromBytes(255, 255, 255)},
      {"red", Color::FromBytes(255, 0, 0)},         {"green", Color::FromBytes(0, 128, 0)},
      {"lime", Color::FromBytes(0, 255, 0)},        {"blue", Color::FromBytes(0, 0, 255)},
      {"yellow", Color::FromBytes(255, 255, 0)},    {"cyan", Color::FromBytes(0, 255, 255)},
      {"aqua", Color::FromBytes(0, 255, 255)},      {"magenta", Color::FromBytes(255, 0, 255)},
      {"fuchsia", Color::FromBytes(255, 0, 255)},   {"orange", Color::FromBytes(255, 165, 0)},
      {"purple", Color::FromBytes(128, 0, 128)},    {"brown", Color::FromBytes(165, 42, 42)},
      {"grey", Color::FromBytes(128, 128, 128)},    {"gray", Color::FromBytes(128, 128, 128)},
      {"silver", Color::FromBytes(192, 192, 192)},  {"navy", Color::FromBytes(0, 0, 128)},
      {"darkblue", Color::FromBytes(0, 0, 160)},    {"lightblue", Color::FromBytes(173, 216, 230)},
      {"maroon", Color::FromBytes(128, 0, 0)},      {"olive", Color::FromBytes(128, 128, 0)},
      {"teal", Color::FromBytes(0, 128, 128)},
  };
  for (const auto& [known, color] : names) {
    if (known == name) return color;
  }
  return std::nullopt;
}

std::optional<Color> ParseColor(std::string_view value) {
  // Strips one pair of enclosing quotes; the size test keeps a lone quote from counting as both
  // ends.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  if (value.empty() || value.front() != '#') return NamedColor(value);
  value.remove_prefix(1);
  // Six characters or eight with alpha; a short form such as #F00 is refused.
  if (value.size() != 6 && value.size() != 8) return std::nullopt;
  return Color::FromHex(value);
}

std::optional<int> ParseIndex(std::string_view value) {
  int index = 0;
  auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), index);
  // from_chars stops at the first character it cannot use, so the end check refuses "3x". Empty
  // and overflowing input set the error, and negatives are refused because a negative sprite marks
  // a text run.
  if (error != std::errc() || end != value.data() + value.size() || index < 0) return std::nullopt;
  return index;
}

class Builder {
 public:
  // The base colour stays at the bottom of the stack, so colors.back() is valid throughout.
  explicit Builder(Color base) : colors{base} {}

  void Text(std::string_view text) {
    if (text.empty()) return;
    // Extends the last run when it is text of the current colour, so pieces split at a stray
    // bracket join up again.
    if (runs.empty() || runs.back().sprite >= 0 || !(runs.back().color == colors.back())) runs.push_back({"", colors.back()});
    runs.back().text += text;
  }
  void Sprite(int index) { runs.push_back({"", colors.back(), index}); }
  void PushColor(Color color) { colors.push_back(color); }
  bool PopColor() {
    // A closing tag with no open colour is refused and so shows as text.
    if (colors.size() == 1) return false;
    colors.pop_back();
    return true;
  }
  std::vector<RichText::Run> Take() { return std::move(runs); }

 private:
  std::vector<Color> colors;
  std::vector<RichText::Run> runs;
};

// Applies the tag between the angle brackets; false when it is no tag of ours.
bool ApplyTag(std::string_view tag, Builder& builder) {
  if (tag == "/color") return builder.PopColor();
  // Nothing is trimmed: "color = red" has the key "color " and is no tag.
  auto equals = tag.find('=');
  if (equals == std::string_view::npos) return false;
  std::string_view key = tag.substr(0, equals);
  std::string_view value = tag.substr(equals + 1);
  if (key == "color") {
    auto color = ParseColor(value);
    if (color) builder.PushColor(*color);
    return color.has_value();
  }
  if (key == "sprite") {
    auto index = ParseIndex(value);
    if (index) builder.Sprite(*index);
    return index.has_value();
  }
  return false;
}
}  // namespace

std::vector<RichText::Run> RichText::Parse(std::string_view text, Color baseColor) {
  Builder builder(baseColor);
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t open = text.find('<', at);
    if (open == std::string_view::npos) {
      builder.Text(text.substr(at));
      break;
    }
    builder.Text(text.substr(at, open - at));
    std::size_t close = text.find('>', open);
    if (close == std::string_view::npos) {
      builder.Text(text.substr(open));
      break;
    }
    // In "<b <color=red>c" the first body is "b <color=red", which fails; the scan resumes at "b"
    // and then finds the real tag.
    if (ApplyTag(text.substr(open + 1, close - open - 1), builder)) {
      at = close + 1;
      continue;
    }
    // A stray '<' is plain text, and a tag may still open after it.
    builder.Text("<");
    at = open + 1;
  }
  return builder.Take();
}

std::vector<RichText::Run> RichText::Plain(std::string_view text, Color baseColor) {
  if (text.empty()) return {};
  return {Run{std::string(text), baseColor}};
}

}  // namespace Vessik::Engine::Widgets
