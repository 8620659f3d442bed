/*
 * Tells the bot which buttons, keys, error lines, roads and checks to leave alone. Each query goes
 * through Any, which picks the entries of its kind and leaves the matching of the pattern to the
 * query. While the list is empty, every query answers false.
 */
#include "bot/KnownStuck.h"

#include <algorithm>

namespace Vessik::Testing::Bot::KnownStuck {

const std::vector<Entry>& Entries() {
  // None today: every road the bot plays is mended.
  static const std::vector<Entry> entries = {};
  return entries;
}

namespace {
bool Any(Kind kind, const auto& matches) {
  const auto& all = Entries();
  return std::any_of(all.begin(), all.end(), [&](const Entry& entry) { return entry.kind == kind && matches(entry.pattern); });
}
}  // namespace

bool ButtonNotTapped(std::string_view buttonName) {
  return Any(Kind::ButtonNotTapped, [&](std::string_view end) { return buttonName.ends_with(end); });
}
bool KeyNotPressed(std::string_view where) {
  return Any(Kind::KeyNotPressed, [&](std::string_view pattern) { return pattern == where; });
}
// The part may stand anywhere in the line, so a short pattern can also let unrelated errors pass.
bool ErrorLetPass(std::string_view line) {
  return Any(Kind::ErrorLetPass, [&](std::string_view part) { return line.find(part) != std::string_view::npos; });
}
bool RoadSetAside(std::string_view road) {
  return Any(Kind::RoadSetAside, [&](std::string_view pattern) { return pattern == road; });
}
bool CheckSkipped(std::string_view check) {
  return Any(Kind::CheckSkipped, [&](std::string_view pattern) { return pattern == check; });
}

}  // namespace Vessik::Testing::Bot::KnownStuck
