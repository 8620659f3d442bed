/*
 * Watch keeps three counts: steps since a win, frames with the same signature, and frames each
 * popup has stayed open. The first to pass its limit gives the reason. A win clears only the
 * steps, a launch only the other two.
 */
#include "bot/WayOn.h"

namespace Vessik::Testing::Bot {

namespace {
constexpr long FramesPerSecond = 60;
}

std::string WayOn::Watch(const Screen& screen, long framesPlayed, bool waitedOnPurpose) {
  if (++stepsSinceAWin > StepsPerLevel) return "no level won in " + std::to_string(StepsPerLevel) + " steps";

  std::string signature = screen.Signature();
  if (signature != still || waitedOnPurpose) {
    still = std::move(signature);
    stillFrames = 0;
  } else if ((stillFrames += framesPlayed) > static_cast<long>(StillSeconds * FramesPerSecond)) {
    return "no way on: nothing a finger does has changed the screen for " + std::to_string(static_cast<int>(StillSeconds)) +
           " s of play";
  }

  // Built anew at each look, so a popup that closes loses its count and starts from 0 if it opens
  // again.
  std::map<std::string, long> open;
  for (const auto& popup : screen.popups) {
    auto was = openFrames.find(popup);
    long frames = was == openFrames.end() ? 0 : was->second + framesPlayed;  // counted from the look that saw it open
    if (frames > static_cast<long>(OpenSeconds * FramesPerSecond)) {
      return "no way on: " + popup + " has stayed open for " + std::to_string(static_cast<int>(OpenSeconds)) + " s of play";
    }
    open[popup] = frames;
  }
  openFrames = std::move(open);
  return {};
}

void WayOn::Launched() {
  still.clear();
  stillFrames = 0;
  openFrames.clear();
}

}  // namespace Vessik::Testing::Bot
