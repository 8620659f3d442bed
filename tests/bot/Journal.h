#pragma once
// The bot's last steps, printed when a run fails, with the seed that replays it.
#include <cstdint>
#include <deque>
#include <string>

namespace Vessik::Testing::Bot {

class Journal {
 public:
  explicit Journal(std::uint64_t seed) : seed(seed) {}

  // A step like the one before it (the same screen, the same action) is counted on that one's line.
  void Note(long step, const std::string& screen, const std::string& action) {
    std::string what = screen + "\n    -> " + action;
    if (!entries.empty() && entries.back().what == what) {
      entries.back().last = step;
      return;
    }
    entries.push_back({step, step, std::move(what)});
    if (entries.size() > Kept) entries.pop_front();
  }
  // The failure, where it happened and what led there.
  std::string Report(long step, const std::string& what) const {
    std::string text = "seed " + std::to_string(seed) + ", step " + std::to_string(step) + ": " + what +
                       "\nthe last steps (replay with VESSIK_BOT_SEED=" + std::to_string(seed) + "):\n";
    for (const auto& entry : entries) {
      text += "  step " + std::to_string(entry.first);
      if (entry.last > entry.first) text += " to " + std::to_string(entry.last);
      text += ": " + entry.what + "\n";
    }
    return text;
  }

 private:
  static constexpr std::size_t Kept = 25;
  std::uint64_t seed;
  struct Entry {
    long first, last;
    std::string what;
  };
  std::deque<Entry> entries;
};

}  // namespace Vessik::Testing::Bot
