/*
 * Judges the game after a step of the bot by its stored amounts, level, chests and log, and gives
 * back the first broken rule as text, or an empty string. Level, chests and log are compared with
 * what the previous Check remembered, so one instance has to serve the whole run. Launched must
 * come between a new start of the app and the next Check.
 */
#include "bot/Invariants.h"

#include "bot/KnownStuck.h"
#include "economy/Chest.h"
#include "economy/PowerUp.h"
#include "economy/Resource.h"
#include "platform/engine/Game.h"

namespace Vessik::Testing::Bot {

namespace {
template <typename T>
T& Asset(const char* name) {
  return Engine::Game::Current().Assets().Get<T>(name);
}

// Where a chest's amount may fall: while `popup` is open, by its target
// (a chest that raises its target on opening keeps its amount), or to 0 for
// a purchase of its gold, once its popup has been open (the store may
// complete the purchase after the popup closed).
struct FallRule {
  // Both names are matched as they stand: `chest` finds the asset and keys the remembered amounts,
  // `popup` is looked up among the screen's open popups.
  const char* chest;
  const char* popup;
  bool toZero;
};
constexpr FallRule FallRules[] = {
    {"StarChest", "StarChestOpenPopup", false},
    {"LevelChest", "LevelChestOpenPopup", false},
    {"PiggyBank", "PiggyBankPopup", true},
};
}  // namespace

// The two event key cases need both parts in the line; total_time passes for palomir alone, the
// others in every edition.
bool IsExpectedError(const std::string& edition, const std::string& line) {
  if (line.starts_with("omg ")) return true;
  bool eventKey = line.find("event key") != std::string::npos;
  if (eventKey && line.find("rank_") != std::string::npos) return true;
  return edition == "palomir" && eventKey && line.find("total_time") != std::string::npos;
}

// Only the read position goes back. The level and chests stay remembered, so a loss across a
// restart still shows.
void Invariants::Launched() { logsRead = 0; }

std::string Invariants::Check(const Screen& before, const Screen& now, const Engine::CaptureSink& logs) {
  // The list is built in full before the loop, so all four checks run and update their memory even
  // when an earlier one fails.
  for (const std::string& broken : {CheckErrors(logs), CheckAmounts(), CheckLevel(now), CheckChests(before, now)}) {
    if (!broken.empty()) return broken;
  }
  return {};
}

std::string Invariants::CheckAmounts() {
  int gold = Asset<Economy::Resource>("Gold").Amount();
  if (gold < 0) return "gold below 0: " + std::to_string(gold);
  auto& lives = Asset<Economy::Resource>("Lives");
  if (lives.Amount() < 0 || lives.Amount() > lives.Maximum()) {
    return "lives out of their bounds: " + std::to_string(lives.Amount()) + " of " + std::to_string(lives.Maximum());
  }
  for (const char* name : {"HintPowerUp", "FreezeTimePowerUp", "MagnetPowerUp", "ExtraTimePowerUp"}) {
    int stock = Asset<Economy::PowerUp>(name).Count();
    if (stock < 0) return std::string(name) + " stock below 0: " + std::to_string(stock);
  }
  return {};
}

std::string Invariants::CheckLevel(const Screen& now) {
  int level = now.level;
  std::string broken;
  // After level 7, both 7 and 8 pass, 6 went back and 9 leapt; the first level seen passes
  // whatever it is.
  if (lastLevel > 0 && level < lastLevel) {
    broken = "the level went back from " + std::to_string(lastLevel) + " to " + std::to_string(level);
  } else if (lastLevel > 0 && level > lastLevel + 1) {
    broken = "the level leapt from " + std::to_string(lastLevel) + " to " + std::to_string(level);
  }
  lastLevel = level;
  return broken;
}

std::string Invariants::CheckChests(const Screen& before, const Screen& now) {
  std::string broken;
  for (const FallRule& rule : FallRules) {
    auto& chest = Asset<Economy::Chest>(rule.chest);
    Seen seen{chest.Amount(), chest.Target()};
    auto last = chests.find(rule.chest);
    // Both screens count, since the popup may have closed within the step that took the amount.
    bool open = before.IsOpen(rule.popup) || now.IsOpen(rule.popup);
    if (open && rule.toZero) purchasable.insert(rule.chest);
    if (last != chests.end() && seen.amount < last->second.amount && broken.empty()) {
      bool opening = open || (rule.toZero && purchasable.contains(rule.chest));
      // A fall uses up the mark, so the next one needs the popup open again.
      purchasable.erase(rule.chest);
      // The target is the remembered one, as opening may raise it: 12 with a target of 10 must
      // leave 2.
      int expected = rule.toZero ? 0 : last->second.amount - last->second.target;
      if (!opening || seen.amount != expected) {
        broken = std::string(rule.chest) + " fell from " + std::to_string(last->second.amount) + " to " +
                 std::to_string(seen.amount) + (opening ? " at its opening" : " with no opening or purchase on screen");
      }
    }
    chests[rule.chest] = seen;
  }
  return broken;
}

std::string Invariants::CheckErrors(const Engine::CaptureSink& logs) {
  const auto& entries = logs.Entries();
  const std::string& edition = Engine::Game::Current().Options().edition;
  std::string broken;
  // Reads to the end even after a failure, so no line is judged twice.
  for (; logsRead < entries.size(); ++logsRead) {
    const auto& entry = entries[logsRead];
    if (entry.level != Engine::LogLevel::Error || IsExpectedError(edition, entry.message)) continue;
    if (KnownStuck::ErrorLetPass(entry.message)) continue;
    if (broken.empty()) broken = "an error was logged: " + entry.message;
  }
  return broken;
}

}  // namespace Vessik::Testing::Bot
