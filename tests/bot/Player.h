#pragma once
// The bot's choice of what to do next, seeded: mostly what a player does to
// win (complete the kinds in the rack, start a new kind while the rack has
// room; on the pair board, place pairs on the match zone), sometimes what a player does to lose (fill the rack, let the
// countdown run out), and at any moment the other things a finger or the
// phone can do: the pause button, the back key, a power-up, focus lost, the
// app quit or killed in the background and started again, the phone put
// down for a while. On a popup it taps one of the buttons a finger can touch.
#include <cstdint>
#include <random>
#include <string>

#include <glm/vec2.hpp>

#include "board/Matcher.h"
#include "bot/Screen.h"

namespace Vessik::Testing::Bot {

struct Action {
  enum class Kind {
    TapButton,       // `name` at `point`
    TapToy,          // a toy of the kind `name` at `point`
    DragToy,         // a toy of the kind `name` from `point` onto the pair board's match zone at `target`
    BackKey,
    Wait,            // `seconds` of play
    RunOutTheClock,  // wait until the countdown has run out
    LoseFocus,         // and come back after `seconds`
    KillInBackground,  // focus lost, the app killed, started again after `seconds`
    Quit,
    PutThePhoneDown,  // `seconds` on the wall clock, the app in the background
  };
  Kind kind = Kind::Wait;
  std::string name;
  glm::vec2 point{0.0f};
  glm::vec2 target{0.0f};
  double seconds = 0;
  bool watchesToTheEnd = true;  // a video this tap starts is watched to its end

  static Action Of(Kind kind, double seconds = 0) {
    Action action;
    action.kind = kind;
    action.seconds = seconds;
    return action;
  }
  std::string Describe() const;
};

class Player {
 public:
  explicit Player(std::uint64_t seed) : random(seed) {}

  Action Choose(const Screen& screen);

 private:
  enum class Plan { Win, FillTheRack, RunOutOfTime };

  Action OnTheBoard();
  // Quorrel's: the partner of the toy in slot 1, else a toy of any kind.
  Action OnThePairBoard(const Toys::Matcher& matcher);
  Action OnAButton(const Screen& screen, bool pauseAllowed);
  // Something the phone does rather than a finger, or nothing.
  bool Interrupt(bool playing, Action& action);
  bool Chance(double probability) { return std::bernoulli_distribution(probability)(random); }
  void NewPlan();

  std::mt19937_64 random;
  Plan plan = Plan::Win;
  bool planned = false;  // the board now in play has its plan
};

}  // namespace Vessik::Testing::Bot
