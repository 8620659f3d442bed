#pragma once
// One run of the bot: an edition played from a fresh install until it has
// won `levels` levels, look, choose, act, check, step after step. It fails at
// the first broken invariant or road with no way on (see WayOn); the failure
// names the seed and the step and shows the journal.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "bot/Invariants.h"
#include "bot/Journal.h"
#include "bot/Player.h"
#include "bot/Screen.h"
#include "bot/WayOn.h"
#include "support/TestGame.h"

namespace Vessik::Testing::Bot {

struct RunSettings {
  std::string edition = "tavolin";
  std::uint64_t seed = 1;
  int levels = 40;  // levels to win
};

class Run {
 public:
  explicit Run(RunSettings settings);

  // Empty when the run won its levels; else the failure's report.
  std::string Play();
  int LevelsWon() const { return levelsWon; }
  // What the run did: levels won, steps, and how often it took each kind of action.
  std::string Figures() const;

 private:
  // The level as the player left it: what a resume must bring back.
  struct Board {
    int level = 0;
    int secondsLeft = 0;
    int stars = 0;
    std::map<std::string, int> kinds;  // live toys of each kind, complete kinds of the rack left out
  };

  void StartApp();
  void Frames(int frames);  // steps the game, counted as played
  void Perform(const Action& action);
  void TapAt(glm::vec2 point);
  void DragTo(glm::vec2 from, glm::vec2 to);
  void PressBack();
  void WaitForTheRack();
  void RunOutTheClock();
  // Focus lost: the board saved when it can be; the next launch must resume it.
  void LoseFocus();
  void Relaunch(bool quit);

  Board BoardNow() const;
  // Whether the game must save the board as it is now (a level in play with
  // toys left, more than a second to go and room in the rack).
  bool BoardCanBeSaved(const Screen& screen) const;
  void NoteWhereTheBoardWasLeft(const Screen& screen, const char* when);
  std::string CheckResumedBoard(const Screen& screen);
  std::string CheckNoScratchFiles() const;
  std::string Fail(const std::string& what) const { return journal.Report(step, what); }

  RunSettings settings;
  TestGame harness;
  Player player;
  Invariants invariants;
  WayOn wayOn;
  Journal journal;
  long step = 0;
  long framesPlayed = 0;  // in the step now
  int levelsWon = 0;
  std::map<Action::Kind, int> actionsTaken;
  std::string pendingFailure;        // found while acting, reported after the step
  std::optional<Board> leftAt;       // the saved board a resume must bring back
  bool resumeToCheck = false;        // the app started again with a saved board
};

}  // namespace Vessik::Testing::Bot
