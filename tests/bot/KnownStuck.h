#pragma once
// Roads of play known to leave the player stuck, or to lose what was
// earned, today. The bot steers around each so that it stays green
// meanwhile: a button it does not tap, a key it does not press, an error
// line it lets pass, a check it skips. Remove an entry once its road is
// mended, and the bot plays that road again.
#include <string_view>
#include <vector>

namespace Vessik::Testing::Bot::KnownStuck {

enum class Kind {
  ButtonNotTapped,   // pattern: the end of the button's name
  KeyNotPressed,     // pattern: where (see Player)
  ErrorLetPass,      // pattern: a part of the error line
  CheckSkipped,      // pattern: the check's name (see Invariants and Run)
  RoadSetAside,      // pattern: what the run sets up at every start so the road never comes (see Run)
};

struct Entry {
  Kind kind;
  std::string_view pattern;
  std::string_view why;  // the road and how it sticks
};

const std::vector<Entry>& Entries();

bool ButtonNotTapped(std::string_view buttonName);
bool KeyNotPressed(std::string_view where);
bool ErrorLetPass(std::string_view line);
bool CheckSkipped(std::string_view check);
bool RoadSetAside(std::string_view road);

}  // namespace Vessik::Testing::Bot::KnownStuck
