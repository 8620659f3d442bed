#pragma once
// The watch for a road with no way on, fed the screen after every step and
// the frames that step played: the screen unchanged for StillSeconds while
// the bot keeps acting, one popup open for OpenSeconds on end, or no level
// won in StepsPerLevel steps (a road that goes round in circles).
#include <map>
#include <string>

#include "bot/Screen.h"

namespace Vessik::Testing::Bot {

class WayOn {
 public:
  static constexpr double StillSeconds = 30;  // of play
  static constexpr double OpenSeconds = 90;   // of play
  static constexpr long StepsPerLevel = 3000;

  // Empty while there is a way on; else why there is none.
  std::string Watch(const Screen& screen, long framesPlayed, bool waitedOnPurpose);
  void LevelWon() { stepsSinceAWin = 0; }
  // A new run of the app: its screen starts afresh.
  void Launched();

 private:
  std::string still;  // the screen's signature, unchanged for stillFrames
  long stillFrames = 0;
  std::map<std::string, long> openFrames;  // open popups, by key
  long stepsSinceAWin = 0;
};

}  // namespace Vessik::Testing::Bot
