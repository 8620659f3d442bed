#pragma once
// What must hold after every step of the bot, whatever it tapped: amounts
// never below their floor, lives within their bounds, the level never back
// and one level at a time, a chest's or the piggy bank's amount falling only
// while its opening or purchase is on screen and then by what that takes,
// and no error line but the few the game is meant to log.
#include <map>
#include <set>
#include <string>

#include "bot/Screen.h"
#include "platform/engine/Log.h"

namespace Vessik::Testing::Bot {

class Invariants {
 public:
  // A new run of the app: its log starts empty; the amounts go on from the stored ones.
  void Launched();
  // Empty when every rule held from `before` to `now`; else what broke.
  std::string Check(const Screen& before, const Screen& now, const Engine::CaptureSink& logs);

 private:
  std::string CheckAmounts();
  std::string CheckLevel(const Screen& now);
  std::string CheckChests(const Screen& before, const Screen& now);
  std::string CheckErrors(const Engine::CaptureSink& logs);

  std::size_t logsRead = 0;
  int lastLevel = 0;  // 0: none seen yet
  struct Seen {
    int amount;
    int target;
  };
  std::map<std::string, Seen> chests;  // by asset name
  // Chests whose popup stood open since their amount last fell: a purchase
  // asked for there may complete after the popup has gone.
  std::set<std::string> purchasable;
};

// An error line the game's own design logs: the rack's warning when one kind
// is left, the skill rank's event keys that the event table lacks, and
// Palomir's missing play-time key.
bool IsExpectedError(const std::string& edition, const std::string& line);

}  // namespace Vessik::Testing::Bot
